#pragma once
#include "CTaxData_Form.h"

// T1044 (type 186).
class TaxData_T1044 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1044();
};
