#pragma once
#include "CTaxData_Form.h"

// T776, rental statement (type 12).
class TaxData_T776New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T776New();
};
