#pragma once
#include "CTaxData_Form.h"

// T1248 Schedule D, residency (type 207).
class TaxData_T1248SchD : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1248SchD();
};
