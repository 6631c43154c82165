#pragma once
#include "CTaxData_Form.h"

// T5007 slip (type 11).
class CSlipData_T5007 : public CTaxData_Form
{
    Q_OBJECT
public:
    CSlipData_T5007();
};
