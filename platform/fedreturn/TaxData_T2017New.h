#pragma once
#include "CTaxData_Form.h"

// T2017, reserves on capital gains (type 37).
class TaxData_T2017New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2017New();
};
