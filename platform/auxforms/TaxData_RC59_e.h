#pragma once
#include "TaxData_HeldOnlyForm.h"

// RC59, business consent for online access (type 184).
class TaxData_RC59_e : public TaxData_HeldOnlyForm
{
    Q_OBJECT
public:
    TaxData_RC59_e();
};
