#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_CPT20_NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, t1Text, "", "Taxpayer text of the T1", FD_None)

// CPT20, election to pay CPP contributions (type 57).
class TaxData_CPT20_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_CPT20_New();

    void Calculate() override;
    void FillTestValues() override;

    void clearEntry();
    // Entry n (1..6) takes one T4 slip's four amounts; other n are ignored.
    void setEntryN(int n, double a, double b, double c, double d);
    bool hadElectedIncomeToPayCPP() const;
    bool hadElectedF399IncomeToPayCPP() const;
    void calculateElection();

    FT_DECLARE(TAXDATA_CPT20_NEW_FIELDS)
    // T4 slips
    CFloatField entryIncome[6];
    CFloatField entryPensionable[6];
    CFloatField entryContributions[6];
    CFloatField entryOther[6];
    // Election
    CIntField electionMade;
    CDateField electionStart;
    CFloatField electedIncome;
    CFloatField cppField1;
    CFloatField cppField2;
    CFloatField employeeContribution;
    CFloatField employerContribution;
};
