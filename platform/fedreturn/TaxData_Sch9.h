#pragma once
#include "CTaxData_Form.h"

// Schedule 9, donations and gifts (type 9).
class TaxData_Sch9 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch9();
};
