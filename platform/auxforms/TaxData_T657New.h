#pragma once
#include "CTaxData_Form.h"

// T657, capital gains deduction (type 40).
class TaxData_T657New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T657New();
};
