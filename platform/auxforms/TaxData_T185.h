#pragma once
#include "CTaxData_Form.h"

// T185, pre-authorised debit (PAD) (type 181).
class TaxData_T185 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T185();
};
