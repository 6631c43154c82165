#pragma once
#include "TaxData_HeldOnlyForm.h"

// T2039, common-law partner or spouse trust election (type 199).
class TaxData_T2039 : public TaxData_HeldOnlyForm
{
    Q_OBJECT
public:
    TaxData_T2039();
};
