#pragma once
#include "CTaxData_Form.h"

// T4E slip (type 5).
class TaxData_Slip_T4E : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4E();
};
