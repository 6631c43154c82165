#pragma once
#include "CTaxData_Form.h"

// T2205, spousal plan withdrawals (type 124).
class CTaxData_T2205 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T2205();
};
