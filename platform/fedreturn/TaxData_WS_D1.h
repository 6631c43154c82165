#pragma once
#include "CTaxData_Form.h"

// federal worksheet (the wizard's "Schedule 4": dividends and interest) (type 210).
class TaxData_WS_D1 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_WS_D1();
};
