#pragma once
#include "CTaxData_Form.h"

// Schedule 7, RRSP/PRPP contributions, HBP/LLP (type 7).
class TaxData_Sch7 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch7();
};
