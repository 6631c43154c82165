/*
 * Registers the T4 fields and derives insurable and pensionable earnings from employment income.
 */
#include "TaxData_Slip_T4.h"
#include "FieldTable.h"
#include "TaxParams2024.h"

TaxData_Slip_T4::TaxData_Slip_T4() : CSlipDataBase(1)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&employerName);
    // Kind 0 is a real kind of exempt income, so a new slip starts outside 0 to 2 to mean none.
    exemptKind = -1;
}

void TaxData_Slip_T4::CalculateSlip()
{
    // A negative box 14 counts as zero, so neither derived box can fall below zero.
    const double income = qMax(0.0, double(box14));
    // An entered box 24 is kept. Otherwise EI exemption gives 0, and income above the ceiling
    // gives the ceiling.
    if (int(ind24) == 0)
        box24 = int(eiExempt) != 0 ? 0.0 : qMin(income, TaxParams2024::kEiMaxInsurable);
    // The same choice for box 26, with its own flag, exemption and ceiling, so one box can be
    // entered while the other is derived.
    if (int(ind26) == 0)
        box26 = int(cppExempt) != 0 ? 0.0 : qMin(income, TaxParams2024::kCppAdditionalMaxPensionableEarnings);
}

bool TaxData_Slip_T4::containIndianItem() const
{
    return isPresent(box71);
}
