#pragma once
#include "CTaxData_Form.h"

// T1223, clergy residence deduction (type 103).
class CTaxData_T1223 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1223();
};
