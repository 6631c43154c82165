#pragma once
#include "CTaxData_Form.h"

// T5006 slip (type 16).
class TaxData_Slip_T5006 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T5006();
};
