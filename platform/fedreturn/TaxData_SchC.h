#pragma once
#include "CTaxData_Form.h"

// Schedule C (non-resident) (type 168).
class TaxData_SchC : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_SchC();
};
