#pragma once
#include "CTaxData_Form.h"

// T4A(P) slip (type 3).
class TaxData_Slip_T4AP : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4AP();
};
