#pragma once
#include "CTaxData_Form.h"

// Schedule 6, Canada workers benefit (type 119).
class TaxData_Sch6 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch6();
};
