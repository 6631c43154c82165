#pragma once
#include "CTaxData_Form.h"

// T2209/T2036, foreign tax credit (type 35).
class TaxData_T2209_2036 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2209_2036();
};
