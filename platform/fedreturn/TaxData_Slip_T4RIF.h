#pragma once
#include "CTaxData_Form.h"

// T4RIF slip (type 7).
class TaxData_Slip_T4RIF : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4RIF();
};
