#pragma once
#include "CTaxData_Form.h"

// Schedule 3, capital gains (losses) (type 4).
class TaxData_Sch3 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch3();
};
