#pragma once
#include "CTaxData_Form.h"

// a free-text note (type 0).
class TaxData_TaxNote : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_TaxNote();
};
