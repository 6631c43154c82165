#pragma once
#include "CTaxData_Form.h"

// T1170 (gifts of capital property) (type 113).
class TaxData_T1170 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1170();
};
