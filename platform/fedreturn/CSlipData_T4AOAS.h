#pragma once
#include "CTaxData_Form.h"

// T4A(OAS) slip (type 6).
class CSlipData_T4AOAS : public CTaxData_Form
{
    Q_OBJECT
public:
    CSlipData_T4AOAS();
};
