#pragma once
#include "CTaxData_Form.h"

// T2091 principal-residence designation (type 147, 160).
class TaxData_T2091 : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_T2091(qint16 type = 147);
};
