#pragma once
#include "CTaxData_Form.h"

// T1-ADJ, adjustment request (type 116).
class CTaxData_T1ADJ : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1ADJ();
};
