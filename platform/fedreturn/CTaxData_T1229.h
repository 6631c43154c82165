#pragma once
#include "CTaxData_Form.h"

// T1229, resource expenses (type 107).
class CTaxData_T1229 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1229();
};
