#pragma once
#include "TaxData_HeldOnlyForm.h"

// RC59X, cancellation of business consent (type 185).
class TaxData_RC59X_e : public TaxData_HeldOnlyForm
{
    Q_OBJECT
public:
    TaxData_RC59X_e();
};
