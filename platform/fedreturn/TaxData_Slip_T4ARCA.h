#pragma once
#include "CTaxData_Form.h"

// T4A-RCA slip (type 15).
class TaxData_Slip_T4ARCA : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4ARCA();
};
