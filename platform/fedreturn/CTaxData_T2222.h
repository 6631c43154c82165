#pragma once
#include "CTaxData_Form.h"

// T2222, northern residents deductions (type 49).
class CTaxData_T2222 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T2222();
};
