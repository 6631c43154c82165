#pragma once
#include "CTaxData_Form.h"

// Schedule 5, spouse and dependant amounts (type 6).
class TaxData_Sch5 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch5();
};
