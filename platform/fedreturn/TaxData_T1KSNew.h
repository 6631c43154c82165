#pragma once
#include "CTaxData_Form.h"

// T1 summary ("Result"; return-file password) (type 93, 159, 165).
class TaxData_T1KSNew : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_T1KSNew(qint16 type = 93);
};
