#pragma once
#include "CTaxData_Form.h"

// RC381, CPP/QPP contributions (QPP case) (type 148).
class TaxData_RC381 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC381();
};
