#pragma once
#include "CTaxData_Form.h"

// T1013, E-Auth (type 117).
class TaxData_T1013New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1013New();
};
