#pragma once
#include "CTaxData_Form.h"

// Schedule A/B (non-resident) (type 167).
class TaxData_SchA_B : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_SchA_B();
};
