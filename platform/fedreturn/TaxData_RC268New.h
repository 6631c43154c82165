#pragma once
#include "CTaxData_Form.h"

// RC268 (type 137).
class TaxData_RC268New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC268New();
};
