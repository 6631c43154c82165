#pragma once
#include "CTaxData_Form.h"

// Schedule 15, FHSA (type 205).
class TaxData_Sch15 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch15();
};
