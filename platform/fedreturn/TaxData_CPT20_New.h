#pragma once
#include "CTaxData_Form.h"

// CPT20, election to pay CPP (type 57).
class TaxData_CPT20_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_CPT20_New();
};
