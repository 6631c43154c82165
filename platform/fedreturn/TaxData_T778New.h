#pragma once
#include "CTaxData_Form.h"

// T778, child care expenses (type 13).
class TaxData_T778New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T778New();
};
