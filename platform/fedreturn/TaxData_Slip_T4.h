#pragma once
#include "CTaxData_Form.h"

// T4 slip (type 1).
class TaxData_Slip_T4 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4();
};
