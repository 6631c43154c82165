#pragma once
#include "CTaxData_Form.h"

// T2039 (type 199).
class TaxData_T2039 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2039();
};
