#pragma once
#include "CTaxData_Form.h"

// T1204 slip (type 23).
class TaxData_Slip_T1204 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T1204();
};
