#include "TaxData_T1032_New.h"
#include "CFormTestValues.h"

TaxData_T1032_New::TaxData_T1032_New() : CTaxData_Form(FROM_FORM, 118)
{
    beginSection("Election");
    addField(role, "role", "", "Role", FD_Choice(FC_PensionRole));
    addField(electionFlag, "electionFlag", "", "The spouses elect to split pension income");
    addField(electionText, "electionText", "", "Note on the election");
    beginSection("Pensioner");
    addField(pensionerLastName, "pensionerLastName", "", "Pensioner last name");
    addField(pensionerFirstName, "pensionerFirstName", "", "Pensioner first name");
    addField(pensionerSin, "pensionerSin", "", "Pensioner social insurance number");
    addField(pensionerAge, "pensionerAge", "", "Pensioner age");
    addField(pensionerAddress, "pensionerAddress", "", "Pensioner address");
    addField(pensionerText, "pensionerText", "", "Pensioner further text");
    beginSection("Spouse");
    addField(spouseLastName, "spouseLastName", "", "Spouse last name");
    addField(spouseFirstName, "spouseFirstName", "", "Spouse first name");
    addField(spouseSin, "spouseSin", "", "Spouse social insurance number");
    addField(spouseAge, "spouseAge", "", "Spouse age");
    beginSection("Pension income");
    addField(eligiblePension, "eligiblePension", "", "Eligible pension income of the pensioner");
    addField(pensionAmount2, "pensionAmount2", "", "Further pension amount of the pensioner");
    addField(receiverOwnPension, "receiverOwnPension", "", "Receiving spouse's own eligible pension income");
    addField(electionAmount, "electionAmount", "", "Amount elected to split");
    addField(maxSplit, "maxSplit", "", "Maximum split (half of the eligible pension)", FD_Calculated);
    addField(splitAmount, "splitAmount", "21000", "Split-pension amount", FD_Calculated);
    addField(eligiblePensionPensioner, "eligiblePensionPensioner", "", "Eligible pension income of the pensioner after the split", FD_Calculated);
    addField(eligiblePensionReceiver, "eligiblePensionReceiver", "", "Eligible pension income of the receiver after the split", FD_Calculated);
    beginSection("Tax deducted");
    addField(taxDeducted, "taxDeducted", "", "Tax deducted from the split pension");
    addField(taxDeductedRole0, "taxDeductedRole0", "", "Tax deducted kept by the pensioner", FD_Calculated);
    addField(taxDeductedRole1, "taxDeductedRole1", "", "Tax deducted passed to the receiver", FD_Calculated);
    addField(transferredTax, "transferredTax", "", "Tax transferred", FD_Calculated);
    addField(tax5344, "tax5344", "", "Pension tax figure", FD_Calculated);
}

void TaxData_T1032_New::Calculate()
{
    CalculateMaxSplitInc(); CalculatePensionInc(); CalculateIncomeTax();
}

void TaxData_T1032_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    role = 0;
    electionFlag = 1;
    pensionerAge = 68;
    spouseAge = 66;
    eligiblePension = 30000.0;
    pensionAmount2 = 0.0;
    receiverOwnPension = 4000.0;
    electionAmount = 12000.0;
    taxDeducted = 4500.0;
    Calculate();
}

void TaxData_T1032_New::CalculateMaxSplitInc()
{
    maxSplit = qMax(0.0, eligiblePension + pensionAmount2) * 0.5;
    splitAmount = electionFlag ? qBound(0.0, electionAmount.value(), maxSplit.value()) : 0.0;
}

void TaxData_T1032_New::CalculatePensionInc()
{
    eligiblePensionPensioner = qMax(0.0, eligiblePension + pensionAmount2 - splitAmount);
    eligiblePensionReceiver = qMax(0.0, receiverOwnPension + splitAmount);
}

void TaxData_T1032_New::CalculateIncomeTax()
{
    // The tax deducted follows the split in proportion.
    const double pension = eligiblePension + pensionAmount2;
    transferredTax = pension > 0 ? qMax(0.0, taxDeducted.value()) * splitAmount / pension : 0.0;
    taxDeductedRole1 = transferredTax.value();
    taxDeductedRole0 = qMax(0.0, taxDeducted - transferredTax);
    tax5344 = transferredTax.value();
}

void TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    CalculateIncomeTax();
}
