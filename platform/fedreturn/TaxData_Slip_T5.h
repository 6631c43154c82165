#pragma once
#include "CTaxData_Form.h"

// T5 slip (type 8).
class TaxData_Slip_T5 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T5();
};
