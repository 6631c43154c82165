#pragma once
#include "CTaxData_Form.h"

// T1-M, moving expenses (type 102).
class TaxData_T1MNew : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1MNew();
};
