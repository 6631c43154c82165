#pragma once
#include "CTaxData_Form.h"

// T3 slip (type 9).
class TaxData_Slip_T3 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T3();
};
