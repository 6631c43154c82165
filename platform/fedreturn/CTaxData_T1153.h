#pragma once
#include "CTaxData_Form.h"

// T1153 (preparer/discounter identity) (type 97).
class CTaxData_T1153 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1153();
};
