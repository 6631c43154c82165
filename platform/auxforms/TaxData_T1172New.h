#pragma once
#include "CTaxData_Form.h"

// T1172, additional tax on RESP accumulated income (type 17).
class TaxData_T1172New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1172New();
};
