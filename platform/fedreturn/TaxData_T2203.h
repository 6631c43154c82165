#pragma once
#include "CTaxData_Form.h"

// T2203, multiple jurisdictions (type 156).
class TaxData_T2203 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2203();
};
