#pragma once
#include "CTaxData_Form.h"

// wizard record: general answers (type 1).
class TaxData_Wizard_General : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Wizard_General();
};
