#include "TaxData_CPT20_New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"

using P = TaxParams2024;

TaxData_CPT20_New::TaxData_CPT20_New() : CTaxData_Form(FROM_FORM, 57)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_CPT20_NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("T4 slips");
        for (int i = 0; i < 6; ++i)
            ft.add(entryIncome[i], CFieldNames::numbered("entryIncome", i + 1), "",
                   CFieldNames::numbered("Employment income of T4 slip ", i + 1));
        for (int i = 0; i < 6; ++i)
            ft.add(entryPensionable[i], CFieldNames::numbered("entryPensionable", i + 1), "",
                   CFieldNames::numbered("CPP pensionable earnings of T4 slip ", i + 1));
        for (int i = 0; i < 6; ++i)
            ft.add(entryContributions[i], CFieldNames::numbered("entryContributions", i + 1), "",
                   CFieldNames::numbered("CPP contributions of T4 slip ", i + 1));
        for (int i = 0; i < 6; ++i)
            ft.add(entryOther[i], CFieldNames::numbered("entryOther", i + 1), "",
                   CFieldNames::numbered("Further amount of T4 slip ", i + 1));
        ft.section("Election");
        ft.add(electionMade, "electionMade", "", "Elect to pay CPP contributions");
        ft.add(electionStart, "electionStart", "", "Election start date");
        ft.add(electedIncome, "electedIncome", "", "Employment income on which the election is made");
        ft.add(cppField1, "cppField1", "", "CPP figure of Schedule 8", FD_Hidden);
        ft.add(cppField2, "cppField2", "", "Second CPP figure of Schedule 8", FD_Hidden);
        ft.add(employeeContribution, "employeeContribution", "", "Contributions on the elected income (employee part)", FD_Calculated);
        ft.add(employerContribution, "employerContribution", "", "Contributions on the elected income (employer part)", FD_Calculated);
    });
}

void TaxData_CPT20_New::Calculate()
{
    calculateElection();
}

void TaxData_CPT20_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    electionMade = 1;
    electedIncome = 12000.0;
    cppField1 = 0.0;
    cppField2 = 0.0;
    Calculate();
}

void TaxData_CPT20_New::clearEntry()
{
    for (int i = 0; i < 6; ++i) {
        entryIncome[i] = 0.0;
        entryPensionable[i] = 0.0;
        entryContributions[i] = 0.0;
        entryOther[i] = 0.0;
    }
}

void TaxData_CPT20_New::setEntryN(int n, double a, double b, double c, double d)
{
    if (n < 1 || n > 6)
        return;
    entryIncome[n - 1] = a;
    entryPensionable[n - 1] = b;
    entryContributions[n - 1] = c;
    entryOther[n - 1] = d;
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP() const
{
    return electionMade != 0 && electedIncome.isPresent();
}

bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP() const
{
    return electedIncome.isPresent();
}

void TaxData_CPT20_New::calculateElection()
{
    // 2024 employee and employer rates, 5.95 per cent each.
    const double base = hadElectedIncomeToPayCPP() ? qMax(0.0, qMin(electedIncome.value(), P::kCppMaxPensionableEarnings) - P::kCppBasicExemption) : 0.0;
    employeeContribution = base * P::kCppRate;
    employerContribution = base * P::kCppRate;
}
