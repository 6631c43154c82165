#pragma once
#include "CTaxData_Form.h"

// GST370, employee GST/HST rebate (type 28).
class CTaxData_GST370 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_GST370();
};
