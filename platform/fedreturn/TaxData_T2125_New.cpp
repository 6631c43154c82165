#include "TaxData_T2125_New.h"
#include "OwnedStatementSync.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"

TaxData_T2125_New::TaxData_T2125_New(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
    beginSection("Identification");
    addField(ownerName, "ownerName", "", "Name of owner");
    addField(sin, "sin", "", "Social insurance number");
    addField(businessNumber, "businessNumber", "", "Business number");
    addField(businessName, "businessName", "", "Business name");
    addField(businessDescription, "businessDescription", "", "Main product or service");
    addField(industryCode, "industryCode", "", "Industry code");
    addField(address, "address", "", "Business address");
    addField(city, "city", "", "City");
    addField(provinceCode, "provinceCode", "", "Province or territory of the business");
    addField(postalCode, "postalCode", "", "Postal code");
    addField(businessPostalCode, "businessPostalCode", "", "Postal code of the place of business");
    addField(fiscalStart, "fiscalStart", "", "Fiscal period start");
    addField(fiscalEnd, "fiscalEnd", "", "Fiscal period end");
    addField(kind, "kind", "", "Kind of activity", FD_Choice(FC_ActivityKind));
    addField(professionalIndicator, "professionalIndicator", "", "Professional activity");
    addField(placementAgency, "placementAgency", "", "Placement or employment agency");
    addField(eiElection, "eiElection", "", "Registered to pay EI on self-employment earnings");
    addField(partnershipId, "partnershipId", "", "Partnership filer identification number");
    addField(ownershipPercent, "ownershipPercent", "", "Your percentage of the partnership", FD_Percent);
    addField(t1Identity, "t1Identity", "", "Taxpayer identification on the T1");
    beginSection("Income");
    addField(grossSales, "grossSales", "8000", "Adjusted gross sales or professional fees");
    addField(otherIncome, "otherIncome", "8230", "Other income");
    addField(grossIncome, "grossIncome", "8299", "Gross business or professional income", FD_Calculated);
    addField(openingInventory, "openingInventory", "8300", "Opening inventory");
    addField(purchases, "purchases", "8320", "Purchases during the year");
    addField(closingInventory, "closingInventory", "8500", "Closing inventory");
    addField(costOfGoodsSold, "costOfGoodsSold", "8518", "Cost of goods sold", FD_Calculated);
    addField(grossProfit, "grossProfit", "8519", "Gross profit", FD_Calculated);
    beginSection("Expenses");
    addField(advertising, "advertising", "8521", "Advertising");
    addField(mealsEntertainment, "mealsEntertainment", "8523", "Meals and entertainment (allowable part)");
    addField(insurance, "insurance", "8690", "Insurance");
    addField(interest, "interest", "8710", "Interest and bank charges");
    addField(officeExpenses, "officeExpenses", "8810", "Office expenses");
    addField(supplies, "supplies", "8811", "Supplies");
    addField(professionalFees, "professionalFees", "8860", "Legal, accounting and other professional fees");
    addField(rent, "rent", "8910", "Rent");
    addField(salaries, "salaries", "9060", "Salaries, wages and benefits");
    addField(travel, "travel", "9200", "Travel expenses");
    addField(telephoneUtilities, "telephoneUtilities", "9220", "Telephone and utilities");
    addField(motorVehicle, "motorVehicle", "9281", "Motor vehicle expenses");
    addField(otherExpenses, "otherExpenses", "9270", "Other expenses");
    addField(ccaClaimed, "ccaClaimed", "9936", "Capital cost allowance");
    addField(totalExpenses, "totalExpenses", "9368", "Total expenses", FD_Calculated);
    addField(netBeforeAdjustments, "netBeforeAdjustments", "9369", "Net income (loss) before adjustments", FD_Calculated);
    beginSection("Your share");
    addField(yourShare, "yourShare", "", "Your share of the net income (loss)", FD_Calculated);
    addField(gstRebate, "gstRebate", "9974", "GST/HST rebate for partners received in the year");
    addField(otherDeductions, "otherDeductions", "9943", "Other amounts deductible from your share");
    addField(homeExpenses, "homeExpenses", "", "Business-use-of-home expenses available");
    addField(homeExpensesAllowed, "homeExpensesAllowed", "9945", "Business-use-of-home expenses claimed (cannot create a loss)", FD_Calculated);
    addField(regularNetIncome, "regularNetIncome", "9946", "Net income (loss)", FD_Calculated);
    addField(netBusinessIncome, "netBusinessIncome", "", "Net business income", FD_Calculated);
    addField(netProfessionalIncome, "netProfessionalIncome", "", "Net professional or other income", FD_Calculated);
    beginSection("Alternative result");
    addField(altResultFlag, "altResultFlag", "", "Use an alternative result");
    addField(altChoice, "altChoice", "", "Alternative chosen (0 the first, else the second)");
    addField(altFigure1, "altFigure1", "", "Adjustment of the first alternative");
    addField(altFigure2, "altFigure2", "", "Adjustment of the second alternative");
    addField(altResult1, "altResult1", "", "First alternative result", FD_Calculated);
    addField(altResult2, "altResult2", "", "Second alternative result", FD_Calculated);
    addField(altName, "altName", "", "Name on the alternative result");
    beginSection("Partners");
    for (int i = 0; i < 3; ++i)
        addField(partnerName[i], CFieldNames::numbered("partnerName", i + 1), "",
                 CFieldNames::numbered("Partner name ", i + 1));
    for (int i = 0; i < 3; ++i)
        addField(partnerAddress[i], CFieldNames::numbered("partnerAddress", i + 1), "",
                 CFieldNames::numbered("Partner address ", i + 1));
    for (int i = 0; i < 3; ++i)
        addField(partnerShare[i], CFieldNames::numbered("partnerShare", i + 1), "",
                 CFieldNames::numbered("Partner share ", i + 1), FD_Percent);
    ownershipPercent = 100.0;
}

void TaxData_T2125_New::GetDisplayName(CString &out)
{
    out = businessName.value().trimmed();
    if (out.isEmpty())
        out = businessDescription.value().trimmed();
}

void TaxData_T2125_New::Calculate()
{
    Calculate01();
}

void TaxData_T2125_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    kind = 0;
    professionalIndicator = 0;
    placementAgency = 0;
    eiElection = 0;
    altResultFlag = 0;
    altChoice = 0;
    grossSales = 86000.0;
    otherIncome = 1200.0;
    openingInventory = 4000.0;
    purchases = 21000.0;
    closingInventory = 5000.0;
    ccaClaimed = 1800.0;
    gstRebate = 0.0;
    otherDeductions = 0.0;
    homeExpenses = 1400.0;
    for (int i = 0; i < 3; ++i)
        partnerShare[i] = 0.0;
    fiscalStart = QDate(2024, 1, 1);
    fiscalEnd = QDate(2024, 12, 31);
    Calculate();
}

bool TaxData_T2125_New::Calculate01()
{
    grossIncome = grossSales + otherIncome;
    costOfGoodsSold = openingInventory + purchases - closingInventory;
    grossProfit = grossIncome - costOfGoodsSold;
    totalExpenses = advertising + mealsEntertainment + insurance + interest + officeExpenses + supplies
                    + professionalFees + rent + salaries + travel + telephoneUtilities + motorVehicle
                    + otherExpenses + ccaClaimed;
    netBeforeAdjustments = grossProfit - totalExpenses;
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = netBeforeAdjustments * pct / 100.0;
    const double beforeHome = yourShare + gstRebate - otherDeductions;
    // Business-use-of-home expenses may bring the income to nil but not below.
    homeExpensesAllowed = qBound(0.0, homeExpenses.value(), qMax(0.0, beforeHome));
    regularNetIncome = beforeHome - homeExpensesAllowed;
    altResult1 = regularNetIncome + altFigure1;
    altResult2 = regularNetIncome + altFigure2;
    const double net = getNetIncome();
    netBusinessIncome = kind == 0 ? net : 0.0;
    netProfessionalIncome = kind != 0 ? net : 0.0;
    return true;
}

double TaxData_T2125_New::getNetIncome() const
{
    if (altResultFlag == 0)
        return regularNetIncome;
    return altChoice == 0 ? altResult1 : altResult2;
}
bool TaxData_T2125_New::HasSharedComponent()
{
    return ownershipPercent < 99.995;
}

void TaxData_T2125_New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!syncOwnedStatement(*this, changedTwin, &TaxData_T2125_New::t1Identity))
        return;
    Calculate01();
}
