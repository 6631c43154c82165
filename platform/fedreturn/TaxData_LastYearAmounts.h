#pragma once
#include "CTaxData_Form.h"

// wizard record: last-year amounts (type 2).
class TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_LastYearAmounts();
};
