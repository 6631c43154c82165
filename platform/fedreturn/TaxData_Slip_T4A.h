#pragma once
#include "CTaxData_Form.h"

// T4A slip (type 2).
class TaxData_Slip_T4A : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4A();
};
