#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1ANEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, t1Text, "", "Taxpayer text of the T1", FD_None)

// T1A, request for loss carryback (type 39).
class TaxData_T1ANew : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1ANew();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T1ANEW_FIELDS)
    // Income
    CFloatField income[11];
    CFloatField taxableCapitalGains;
    CFloatField totalIncome;
    // Deductions
    CIntField ownDeductions;
    CFloatField deduction[11];
    CFloatField capitalGainsDeduction;
    CFloatField totalDeductions;
    // Losses
    CFloatField capitalLoss;
    CFloatField nonCapitalLoss;
    CFloatField carryBack[3];
    CFloatField carryForward;
};
