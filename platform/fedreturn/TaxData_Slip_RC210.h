#pragma once
#include "CTaxData_Form.h"

// RC210 slip (type 18).
class TaxData_Slip_RC210 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_RC210();
};
