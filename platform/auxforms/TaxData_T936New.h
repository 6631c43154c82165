#pragma once
#include "CTaxData_Form.h"

// T936, cumulative net investment loss (type 32).
class TaxData_T936New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T936New();
};
