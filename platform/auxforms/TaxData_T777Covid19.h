#pragma once
#include "CTaxData_Form.h"

// T777S (type 179).
class TaxData_T777Covid19 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777Covid19();
};
