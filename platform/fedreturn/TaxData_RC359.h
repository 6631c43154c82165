#pragma once
#include "CTaxData_Form.h"

// RC359 (type 145).
class TaxData_RC359 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC359();
};
