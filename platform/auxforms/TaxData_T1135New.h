#pragma once
#include "CTaxData_Form.h"

// T1135, foreign income verification statement (type 101).
class TaxData_T1135New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1135New();
};
