#pragma once
#include "CTaxData_Form.h"

// T224 (type 173).
class TaxData_T224 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T224();
};
