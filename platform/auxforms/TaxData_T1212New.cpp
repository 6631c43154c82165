#include "TaxData_T1212New.h"
#include "CFormTestValues.h"

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(FROM_FORM, 18)
{
    beginSection("Deferred benefits");
    addField(carryForward, "carryForward", "", "Deferred benefit balance at the end of 2023");
    addField(optionAmount, "optionAmount", "", "Security options benefit deferred in 2024");
    addField(employmentAmount, "employmentAmount", "", "Amount added to employment income");
    addField(disposedAmount, "disposedAmount", "65210", "Deferred benefit included in income in 2024");
    addField(disposedAmountQc, "disposedAmountQc", "", "Deferred benefit included for Quebec");
    beginSection("Result");
    addField(includedAmount, "includedAmount", "67910", "Amount to include in income", FD_Calculated);
    addField(balanceEnd, "balanceEnd", "", "Deferred benefit balance at the end of 2024", FD_Calculated);
}

void TaxData_T1212New::Calculate()
{
    Calculate01();
}

void TaxData_T1212New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    carryForward = 3000.0;
    optionAmount = 0.0;
    employmentAmount = 0.0;
    disposedAmount = 1000.0;
    disposedAmountQc = 0.0;
    Calculate();
}

bool TaxData_T1212New::Calculate01()
{
    const double available = qMax(0.0, carryForward + optionAmount);
    includedAmount = qBound(0.0, disposedAmount.value(), available);
    balanceEnd = available - includedAmount;
    return true;
}
