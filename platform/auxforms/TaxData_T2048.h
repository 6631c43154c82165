#pragma once
#include "CTaxData_Form.h"

// T2048 (type 212).
class TaxData_T2048 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2048();
};
