#pragma once
#include "CTaxData_Form.h"

// placeholder (type 2, 5, 151, 166, 198).
class TaxData_UnusedForm : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_UnusedForm(qint16 type = 2);
};
