#pragma once
#include "CTaxData_Form.h"

// T1DD, direct deposit (type 52).
class CTaxData_T1DD : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1DD();
};
