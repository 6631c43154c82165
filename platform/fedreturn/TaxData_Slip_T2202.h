#pragma once
#include "CTaxData_Form.h"

// T2202 slip (type 25).
class TaxData_Slip_T2202 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T2202();
};
