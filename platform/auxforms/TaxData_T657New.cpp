#include "TaxData_T657New.h"
#include "CFormTestValues.h"

TaxData_T657New::TaxData_T657New() : CTaxData_Form(FROM_FORM, 40)
{
    beginSection("Gains");
    addField(netTaxableGains, "netTaxableGains", "", "Net taxable capital gains on qualifying property");
    addField(reservesIncluded, "reservesIncluded", "", "Reserves included from T2017");
    addField(priorDeductions, "priorDeductions", "", "Capital gains deductions claimed in earlier years");
    addField(cnil, "cnil", "", "Cumulative net investment loss (T936)", FD_Hidden);
    addField(allowableLosses, "allowableLosses", "", "Allowable business investment losses", FD_Hidden);
    addField(t1Amount1, "t1Amount1", "", "Net capital losses of other years claimed", FD_Hidden);
    addField(t1Amount2, "t1Amount2", "", "Other T1 amount", FD_Hidden);
    beginSection("Deduction");
    addField(lifetimeLimit, "lifetimeLimit", "", "Taxable part of the lifetime limit", FD_Calculated);
    addField(annualLimit, "annualLimit", "", "Annual gains limit", FD_Calculated);
    addField(deduction, "deduction", "25400", "Capital gains deduction", FD_Calculated);
}

void TaxData_T657New::Calculate()
{
    Calculate01();
}

void TaxData_T657New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    netTaxableGains = 50000.0;
    reservesIncluded = 0.0;
    priorDeductions = 0.0;
    cnil = 0.0;
    allowableLosses = 0.0;
    t1Amount1 = 0.0;
    t1Amount2 = 0.0;
    Calculate();
}

bool TaxData_T657New::Calculate01()
{
    // 2024 lifetime exemption 1,250,000 of gains: 625,000 taxable at one half.
    lifetimeLimit = qMax(0.0, 625000.0 - priorDeductions);
    annualLimit = qMax(0.0, netTaxableGains + reservesIncluded - allowableLosses - t1Amount1);
    const double cumulative = qMax(0.0, annualLimit - cnil);
    deduction = qMin(qMin(lifetimeLimit.value(), annualLimit.value()), cumulative);
    return true;
}
