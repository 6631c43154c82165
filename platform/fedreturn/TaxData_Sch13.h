#pragma once
#include "CTaxData_Form.h"

// Schedule 13, EI on self-employment (type 139).
class TaxData_Sch13 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch13();
};
