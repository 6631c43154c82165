#pragma once
#include "CTaxData_Form.h"

// T746 (type 105).
class TaxData_T746New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T746New();
};
