#pragma once
#include "CTaxData_Form.h"

// T1206, tax on split income (type 29).
class TaxData_T1206New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1206New();
};
