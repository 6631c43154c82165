#pragma once
#include "CTaxData_Form.h"

// T2042, farming statement (type 21).
class TaxData_T2042New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2042New();
};
