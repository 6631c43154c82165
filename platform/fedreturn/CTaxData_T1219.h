#pragma once
#include "CTaxData_Form.h"

// T1219 (handed to the plug-ins) (type 89).
class CTaxData_T1219 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1219();
};
