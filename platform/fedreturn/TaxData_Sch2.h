#pragma once
#include "CTaxData_Form.h"

// Schedule 2, amounts transferred from the spouse (type 3).
class TaxData_Sch2 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch2();
};
