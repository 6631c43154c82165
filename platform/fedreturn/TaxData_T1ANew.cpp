#include "TaxData_T1ANew.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"

TaxData_T1ANew::TaxData_T1ANew() : CTaxData_Form(FROM_FORM, 39)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_T1ANEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("Income");
        for (int i = 0; i < 11; ++i)
            ft.add(income[i], CFieldNames::numbered("income", i + 1), "",
                   CFieldNames::numbered("Income amount ", i + 1));
        ft.add(taxableCapitalGains, "taxableCapitalGains", "12700", "Taxable capital gains");
        ft.add(totalIncome, "totalIncome", "", "Total income", FD_Calculated);
        ft.section("Deductions");
        ft.add(ownDeductions, "ownDeductions", "", "Deductions typed in");
        for (int i = 0; i < 11; ++i)
            ft.add(deduction[i], CFieldNames::numbered("deduction", i + 1), "",
                   CFieldNames::numbered("Deduction ", i + 1));
        ft.add(capitalGainsDeduction, "capitalGainsDeduction", "", "Capital gains deduction");
        ft.add(totalDeductions, "totalDeductions", "", "Total deductions", FD_Calculated);
        ft.section("Losses");
        ft.add(capitalLoss, "capitalLoss", "", "Net capital loss of 2024");
        ft.add(nonCapitalLoss, "nonCapitalLoss", "", "Non-capital loss of 2024", FD_Calculated);
        for (int i = 0; i < 3; ++i)
            ft.add(carryBack[i], CFieldNames::numbered("carryBack", i + 1), "",
                   CFieldNames::numbered("Non-capital loss carried back to year ", i + 1));
        ft.add(carryForward, "carryForward", "", "Non-capital loss available to carry forward", FD_Calculated);
    });
}

void TaxData_T1ANew::Calculate()
{
    Calculate01();
}

void TaxData_T1ANew::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    for (int i = 0; i < 11; ++i) {
        income[i] = i == 0 ? 20000.0 : 0.0;
        deduction[i] = 0.0;
    }
    income[1] = -45000.0;
    taxableCapitalGains = 0.0;
    capitalGainsDeduction = 0.0;
    capitalLoss = 0.0;
    ownDeductions = 0;
    carryBack[0] = 10000.0;
    carryBack[1] = 0.0;
    carryBack[2] = 0.0;
    Calculate();
}

bool TaxData_T1ANew::Calculate01()
{
    double in = taxableCapitalGains;
    double out = capitalGainsDeduction;
    for (int i = 0; i < 11; ++i) {
        in += income[i];
        out += deduction[i];
    }
    totalIncome = in;
    totalDeductions = out;
    nonCapitalLoss = qMax(0.0, out - in);
    double back = 0;
    for (int i = 0; i < 3; ++i)
        back += qMax(0.0, carryBack[i].value());
    carryForward = qMax(0.0, nonCapitalLoss - back);
    return true;
}
