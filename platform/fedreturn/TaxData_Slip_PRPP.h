#pragma once
#include "CTaxData_Form.h"

// PRPP slip (type 22).
class TaxData_Slip_PRPP : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_PRPP();
};
