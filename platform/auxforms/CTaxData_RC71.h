#pragma once
#include "CTaxData_Form.h"

// RC71, discounter's form (e-signed, event 1871/1872) (type 53).
class CTaxData_RC71 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_RC71();
};
