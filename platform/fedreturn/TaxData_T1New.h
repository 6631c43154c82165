#pragma once
#include "CTaxData_Form.h"

// T1 return (type 1).
class TaxData_T1New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1New();
};
