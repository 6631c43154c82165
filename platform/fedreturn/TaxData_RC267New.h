#pragma once
#include "CTaxData_Form.h"

// RC267 (type 136).
class TaxData_RC267New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC267New();
};
