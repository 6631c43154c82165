#pragma once
#include "CTaxData_Form.h"

// T2043 (needs farming income) (type 193).
class TaxData_T2043 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2043();
};
