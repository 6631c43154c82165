#pragma once
#include "CTaxData_Form.h"

// RC59X (type 185).
class TaxData_RC59X_e : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC59X_e();
};
