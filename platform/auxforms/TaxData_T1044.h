#pragma once
#include "TaxData_HeldOnlyForm.h"

// T1044, non-profit organization information return (type 186).
class TaxData_T1044 : public TaxData_HeldOnlyForm
{
    Q_OBJECT
public:
    TaxData_T1044();
};
