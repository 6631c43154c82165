#pragma once
#include "CTaxData_Form.h"

// T225 (type 174).
class TaxData_T225 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T225();
};
