#pragma once
#include "CTaxData_Form.h"

// Schedule 12, multigenerational home renovation credit (type 133).
class TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch12_MultigHomeReno();
};
