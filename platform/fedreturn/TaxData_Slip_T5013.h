#pragma once
#include "CTaxData_Form.h"

// T5013 slip slip (type 13).
class TaxData_Slip_T5013 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T5013();
};
