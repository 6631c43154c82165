#pragma once
#include "CTaxData_Form.h"

// Schedule 8, CPP contributions (type 150).
class TaxData_Sch8_14 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch8_14();
};
