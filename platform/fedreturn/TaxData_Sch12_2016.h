#pragma once
#include "CTaxData_Form.h"

// Schedule 12 of 2016, home accessibility (type 157).
class TaxData_Sch12_2016 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch12_2016();
};
