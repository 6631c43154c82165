#pragma once
#include "CTaxData_Form.h"

// T777, employment expenses (type 59).
class TaxData_T777New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777New();
};
