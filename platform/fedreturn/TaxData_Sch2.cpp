#include "TaxData_Sch2.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch2::TaxData_Sch2() : CTaxData_Form(FROM_FORM, 3)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SCH2_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    useCalculatedAgeAmount = 1;
}

double TaxData_Sch2::Calculate01()
{
    if (canClaim == 0) {
        field36100 = 0.0;
        spouseOwnUse = 0.0;
        result = 0.0;
        return 0;
    }
    const double age = spouse65 != 0 ? (useCalculatedAgeAmount != 0 ? spouseAgeAmount.value()
                                                                     : spouseAgeAmountEntered.value())
                                     : 0.0;
    const double total = std::max(0.0, age) + std::max(0.0, infirmChildren.value()) + std::max(0.0, pensionAmount.value())
        + std::max(0.0, disabilityAmount.value()) + std::max(0.0, tuitionTransfer.value())
        + std::max(0.0, otherAmount1.value()) + std::max(0.0, otherAmount2.value());
    field36100 = P::cents(total);
    spouseOwnUse = P::cents(std::max(0.0, spouseTaxFigure - P::basicPersonalAmount(spouseNetIncome)));
    result = P::cents(std::max(0.0, total - spouseOwnUse));
    return result;
}

void TaxData_Sch2::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    useCalculatedAgeAmount = 1;
    spouse65 = 1;
    spouse18 = 1;
    canClaim = 1;
    daysInYear = 366;
    daysInCanada = 366;
    spouseTaxFigure = 12000.0;
    spouseNetIncome = 12000.0;
}

void TaxData_Sch2::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
