#pragma once
#include "CTaxData_Form.h"

// RC62 slip (type 17).
class TaxData_Slip_RC62 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_RC62();
};
