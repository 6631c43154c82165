#pragma once
#include "CTaxData_Form.h"

// old Schedule 8 (superseded by type 150) (type 8).
class TaxData_Sch8 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch8();
};
