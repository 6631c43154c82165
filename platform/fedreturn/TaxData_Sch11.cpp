#include "TaxData_Sch11.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch11::TaxData_Sch11() : CTaxData_Form(FROM_FORM, 11)
{
    FT_REGISTER(TAXDATA_SCH11_FIELDS);
}

void TaxData_Sch11::Calculate01()
{
    currentYearFees = P::cents(std::max(0.0, overrideFees != 0 ? feesEntered.value() : slipFees + feesEntered));
    double room = std::max(0.0, incomeFigure - creditsBeforeTuition);
    carryForwardClaimed = P::cents(std::min(std::max(0.0, carryForward.value()), room));
    room -= carryForwardClaimed;
    currentClaimed = P::cents(std::min(currentYearFees.value(), room));
    tuitionClaimed = P::cents(carryForwardClaimed + currentClaimed);
    transferable = P::cents(std::max(0.0, std::min(currentYearFees - currentClaimed,
                                                   P::kTuitionTransferMax - currentClaimed)));
    transferAmount = P::cents(std::min(std::max(0.0, transferWanted.value()), transferable.value()));
    carryForwardNext = P::cents(std::max(0.0, carryForward + currentYearFees - tuitionClaimed - transferAmount));
}

void TaxData_Sch11::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    overrideFees = 0;
    incomeFigure = 40000.0;
    creditsBeforeTuition = 20000.0;
}

void TaxData_Sch11::AdjustImportedData(bool keep)
{
    if (keep)
        return;
    const double left = carryForwardNext;
    cvClearAmounts(*this);
    carryForward = left;
    overrideFees = 0;
    overrideMonths = 0;
}
