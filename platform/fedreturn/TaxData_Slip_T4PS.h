#pragma once
#include "CTaxData_Form.h"

// T4PS slip (type 14).
class TaxData_Slip_T4PS : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4PS();
};
