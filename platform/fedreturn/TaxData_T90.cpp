#include "TaxData_T90.h"
#include "CFormTestValues.h"

TaxData_T90::TaxData_T90() : CTaxData_Form(FROM_FORM, 171)
{
    beginSection("Exempt income");
    addField(needFlag, "needFlag", "", "Has income exempt under the Indian Act");
    addField(employmentExempt, "employmentExempt", "10000", "Exempt employment income (T4 box 71)");
    addField(pensionExempt, "pensionExempt", "", "Exempt pension income (T4A(P) box 20)");
    addField(otherExempt, "otherExempt", "10026", "Other exempt income");
    addField(totalExempt, "totalExempt", "", "Total exempt income", FD_Calculated);
    addField(workingIncomeAmount, "workingIncomeAmount", "", "Exempt working income for Schedule 6", FD_Calculated);
    addField(netIncomeAmount, "netIncomeAmount", "", "Exempt net income for Schedule 6", FD_Calculated);
}

void TaxData_T90::Calculate()
{
    Calculate01();
}

void TaxData_T90::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    needFlag = 1;
    employmentExempt = 25000.0;
    pensionExempt = 0.0;
    otherExempt = 0.0;
    Calculate();
}

bool TaxData_T90::Calculate01()
{
    totalExempt = employmentExempt + pensionExempt + otherExempt;
    workingIncomeAmount = qMax(0.0, employmentExempt.value());
    netIncomeAmount = totalExempt.value();
    return true;
}
