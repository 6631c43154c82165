#pragma once
#include "CTaxData_Form.h"

// T2204, employee overpayment of CPP/EI (type 23).
class TaxData_T2204_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2204_New();
};
