#pragma once
#include "CTaxData_Form.h"

// T5013 form (partnership, up to four SFD sections) (type 38).
class CTaxData_T5013 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T5013();
};
