#pragma once
#include "CTaxData_Form.h"

// T4RSP slip (type 4).
class TaxData_Slip_T4RSP : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4RSP();
};
