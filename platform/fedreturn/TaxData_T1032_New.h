#pragma once
#include "CTaxData_Form.h"

// T1032, pension-splitting election (type 118).
class TaxData_T1032_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1032_New();
};
