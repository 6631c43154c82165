#pragma once
#include "CTaxData_Form.h"

// T2121, fishing statement (type 51).
class TaxData_T2121New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2121New();
};
