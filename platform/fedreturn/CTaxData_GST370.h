#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// GST370, employee and partner GST/HST rebate application (type 28).
class CTaxData_GST370 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_GST370();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField lastName;
    CStringField firstName;
    CStringField sin;
    CStringField taxYear;
    CStringField employerName;
    // Expenses
    CFloatField expensesGst;
    CFloatField expensesHst13;
    CFloatField expensesHst15;
    CFloatField ccaEligible;
    CFloatField rebate;
};
