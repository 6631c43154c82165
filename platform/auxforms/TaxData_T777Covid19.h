#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T777S, statement of employment expenses for working at home (type 179).
class TaxData_T777Covid19 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777Covid19();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    // Working at home
    CStringField employerName;
    CIntField daysAtHome;
    CFloatField homeExpenses;
    CFloatField result;
};
