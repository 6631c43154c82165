#pragma once
#include "CTaxData_Form.h"

// T5004 (field 6765, supporting 67650) (type 55).
class TaxData_T5004 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T5004();
};
