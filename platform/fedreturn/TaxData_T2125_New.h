#pragma once
#include "CTaxData_Form.h"

// T2125, business or professional activities (type 125, 131).
class TaxData_T2125_New : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_T2125_New(qint16 type = 125);
};
