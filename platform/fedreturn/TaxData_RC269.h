#pragma once
#include "CTaxData_Form.h"

// RC269 (type 138).
class TaxData_RC269 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC269();
};
