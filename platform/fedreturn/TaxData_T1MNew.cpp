#include "TaxData_T1MNew.h"
#include "CFormTestValues.h"

TaxData_T1MNew::TaxData_T1MNew() : CTaxData_Form(FROM_FORM, 102)
{
    beginSection("Identification");
    addField(taxYear, "taxYear", "", "Tax year");
    addField(lastName, "lastName", "", "Last name");
    addField(firstName, "firstName", "", "First name");
    addField(sin, "sin", "", "Social insurance number");
    addField(oldAddress, "oldAddress", "", "Old address");
    addField(newAddress, "newAddress", "", "New address");
    addField(moveDate, "moveDate", "", "Date of the move");
    beginSection("Expenses");
    addField(transportCosts, "transportCosts", "", "Transportation and storage costs");
    addField(travelCosts, "travelCosts", "", "Travel expenses");
    addField(temporaryLiving, "temporaryLiving", "", "Temporary living expenses (up to 15 days)");
    addField(sellingCosts, "sellingCosts", "", "Cost of selling the old residence");
    addField(otherCosts, "otherCosts", "", "Other expenses");
    addField(reimbursement, "reimbursement", "", "Reimbursements received");
    addField(expenses, "expenses", "", "Net moving expenses", FD_Calculated);
    beginSection("Deduction");
    addField(incomeAtNewLocation, "incomeAtNewLocation", "", "Income earned at the new location");
    addField(carryForward, "carryForward", "", "Moving expenses carried forward from 2023");
    addField(deductedAmount, "deductedAmount", "21900", "Moving expenses deducted", FD_Calculated);
    addField(carryForwardNext, "carryForwardNext", "", "Moving expenses to carry forward to 2025", FD_Calculated);
}

void TaxData_T1MNew::GetDisplayName(CString &out)
{
    out = newAddress.value().trimmed();
}

void TaxData_T1MNew::Calculate()
{
    Calculate01();
}

void TaxData_T1MNew::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    transportCosts = 2800.0;
    travelCosts = 600.0;
    temporaryLiving = 900.0;
    sellingCosts = 0.0;
    otherCosts = 0.0;
    reimbursement = 0.0;
    incomeAtNewLocation = 15000.0;
    carryForward = 0.0;
    Calculate();
}

bool TaxData_T1MNew::Calculate01()
{
    expenses = qMax(0.0, transportCosts + travelCosts + temporaryLiving + sellingCosts + otherCosts - reimbursement);
    const double available = expenses + qMax(0.0, carryForward.value());
    deductedAmount = qMin(available, qMax(0.0, incomeAtNewLocation.value()));
    carryForwardNext = available - deductedAmount;
    return true;
}
