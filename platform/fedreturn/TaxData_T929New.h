#pragma once
#include "CTaxData_Form.h"

// T929, disability supports deduction (type 14).
class TaxData_T929New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T929New();
};
