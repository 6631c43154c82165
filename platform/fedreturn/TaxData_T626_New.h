#pragma once
#include "TaxData_HeldOnlyForm.h"

// T626, overseas employment tax credit (type 30).
class TaxData_T626_New : public TaxData_HeldOnlyForm
{
    Q_OBJECT
public:
    TaxData_T626_New();
};
