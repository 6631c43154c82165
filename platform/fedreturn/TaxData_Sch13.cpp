#include "TaxData_Sch13.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch13::TaxData_Sch13() : CTaxData_Form(FROM_FORM, 139)
{
    FT_REGISTER(TAXDATA_SCH13_FIELDS);
}

void TaxData_Sch13::Calculate()
{
    const double earnings = std::max(0.0, eiEarnings.isPresent() ? eiEarnings.value() : selfEmploymentIncome.value());
    field54493 = P::cents(ownIndicator != 0 ? earnings : 0.0);
    field54494 = P::cents(std::max(0.0, P::kEiMaxInsurable - std::max(0.0, insurableEarnings - exemptAmount)));
    premiums = P::cents(std::min(field54493.value(), field54494.value()) * P::kEiRate);
    creditAmount = premiums.value();
}

void TaxData_Sch13::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    ownIndicator = 1;
    insurableEarnings = 20000.0;
    exemptAmount = 0.0;
    eiEarnings = 15000.0;
}

void TaxData_Sch13::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
