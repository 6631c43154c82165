#pragma once
#include "CTaxData_Form.h"

// wizard record: RRSP contributions (type 5).
class TaxData_RRSPContrib : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RRSPContrib();
};
