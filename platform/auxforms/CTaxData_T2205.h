#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// T2205, amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income (type 124).
class CTaxData_T2205 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T2205();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField taxYear;
    CStringField fullName;
    CStringField sin;
    CStringField spouseSin;
    CStringField contributorFullName;
    // Amounts
    CFloatField spousalAmount;
    CFloatField spousalContributions;
    CFloatField rrifAmount;
    CFloatField rrifMinimum;
    CFloatField taxableAmount;
    CFloatField contributorRrifAmount;
    CFloatField ownRrifAmount;
};
