#pragma once
#include "CTaxData_Form.h"

// T1163, farming statement (main farmstead province) (type 15).
class TaxData_T1163New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1163New();
};
