#pragma once
#include "CTaxData_Form.h"

// T1159 (main form of a jurisdiction-15 return) (type 161).
class TaxData_T1159 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1159();
};
