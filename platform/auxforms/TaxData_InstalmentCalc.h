#pragma once
#include "CTaxData_Form.h"

// instalment calculation (type 209).
class TaxData_InstalmentCalc : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_InstalmentCalc();
};
