#pragma once
#include "CTaxData_Form.h"

// T626 (no use beyond the factory) (type 30).
class TaxData_T626_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T626_New();
};
