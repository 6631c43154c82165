#pragma once
#include "CTaxData_Form.h"

// Schedule 11, tuition (type 11).
class TaxData_Sch11 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch11();
};
