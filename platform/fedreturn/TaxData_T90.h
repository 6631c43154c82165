#pragma once
#include "CTaxData_Form.h"

// T90, exempt income (type 171).
class TaxData_T90 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T90();
};
