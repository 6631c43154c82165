#pragma once
#include "CTaxData_Form.h"

// TL2 (work expenses) (type 92).
class TaxData_TL2_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_TL2_New();
};
