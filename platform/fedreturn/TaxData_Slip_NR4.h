#pragma once
#include "CTaxData_Form.h"

// NR4 slip (type 24).
class TaxData_Slip_NR4 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_NR4();
};
