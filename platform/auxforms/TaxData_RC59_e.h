#pragma once
#include "CTaxData_Form.h"

// RC59 (type 184).
class TaxData_RC59_e : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC59_e();
};
