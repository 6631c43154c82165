#include "TaxData_T1032_New.h"
#include "CFormTestValues.h"

TaxData_T1032_New::TaxData_T1032_New() : CTaxData_Form(FROM_FORM, 118)
{
    FT_REGISTER(TAXDATA_T1032_NEW_FIELDS);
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
