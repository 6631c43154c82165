#pragma once
#include "CTaxData_Form.h"

// RC383 (PRPP / exempt income) (type 149).
class TaxData_RC383 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC383();
};
