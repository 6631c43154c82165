#pragma once
#include "CTaxData_Form.h"

// T5003 slip (type 10).
class CSlipData_T5003 : public CTaxData_Form
{
    Q_OBJECT
public:
    CSlipData_T5003();
};
