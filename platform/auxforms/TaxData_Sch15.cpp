/*
 * Computes the FHSA deduction and rolls its leftovers into the next year. Calculate01 must have
 * run before AdjustImportedData, which builds the new opening balances from its results.
 */
#include "TaxData_Sch15.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(FROM_FORM, 205)
{
    FT_REGISTER(TAXDATA_SCH15_FIELDS);
}

double TaxData_Sch15::Calculate01()
{
    // Both ends count: 18 and 71 are eligible. Outside the range, room and deduction are 0.
    const bool eligible = age >= 18 && age <= 71;
    participationRoom = eligible ? P::cents(P::kFhsaAnnualLimit
                                            + std::min(std::max(0.0, participationCarryForward.value()), P::kFhsaCarryForwardMax))
                                 : 0.0;
    available = P::cents(std::max(0.0, box18Contributions + undeductedPrior));
    double d = eligible ? std::min(available.value(), participationRoom.value()) : 0.0;
    // The wanted amount can only lower the deduction, and a blank field means the full amount.
    if (deductionWanted.isPresent())
        d = std::min(d, deductionWanted.value());
    deduction = P::cents(d);
    undeductedNext = P::cents(std::max(0.0, available - deduction));
    box68930 = P::cents(std::max(0.0, box18Contributions - participationRoom));
    return deduction;
}

void TaxData_Sch15::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    age = 30;
    deductionWanted = 0.0;
}

void TaxData_Sch15::AdjustImportedData(bool keep)
{
    if (keep)
        return;
    // Both figures are taken before cvClearAmounts, since the fields they come from are amounts
    // themselves.
    const double undeducted = undeductedNext;
    // Contributions above the room used none of it, so the excess is taken off first.
    const double unusedRoom = std::max(0.0, participationRoom - (box18Contributions - box68930));
    cvClearAmounts(*this);
    undeductedPrior = undeducted;
    participationCarryForward = std::min(unusedRoom, P::kFhsaCarryForwardMax);
}
