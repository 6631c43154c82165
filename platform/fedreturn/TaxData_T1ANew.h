#pragma once
#include "CTaxData_Form.h"

// T1A, loss carry-back (type 39).
class TaxData_T1ANew : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1ANew();
};
