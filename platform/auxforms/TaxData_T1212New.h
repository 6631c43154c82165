#pragma once
#include "CTaxData_Form.h"

// T1212 (option amount, carry-forward, field 65210) (type 18).
class TaxData_T1212New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1212New();
};
