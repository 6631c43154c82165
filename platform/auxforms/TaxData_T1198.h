#pragma once
#include "CTaxData_Form.h"

// T1198 (type 213).
class TaxData_T1198 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1198();
};
