/*
 * Computes the spouse and eligible dependant amounts, each as a basic personal amount less the
 * other person's net income, prorated by days. hasSpouse decides which of the two can be claimed,
 * so at most one is above zero.
 */
#include "TaxData_Sch5.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch5::TaxData_Sch5() : CTaxData_Form(FROM_FORM, 6)
{
    FT_REGISTER(TAXDATA_SCH5_FIELDS);
}

void TaxData_Sch5::Calculate01()
{
    const int year = daysInYear > 0 ? int(daysInYear) : P::kDaysInYear;
    // No day count means the whole year, and a count above the year is cut to it, so the share
    // cannot exceed 1: 183 of 366 days gives 0.5.
    const int part = daysMin > 0 ? std::min(int(daysMin), year) : year;
    const double share = double(part) / year;
    // Both amounts start from the claimant's own basic personal amount (line
    // 30000 before proration), which falls above 173,205 of net income.
    const double bpa = P::basicPersonalAmount(t1Amount);

    double spouse = 0;
    if (hasSpouse != 0 && canClaimSpouse != 0 && spouseClaimFlag != 0) {
        const double net = spouseNetForCredit.isPresent() ? spouseNetForCredit.value() : spouseNetIncome.value();
        // Negative net income counts as zero and cannot raise the claim: with 15,000 basic, 5,000
        // net and half a year the amount is 5,000.
        spouse = std::max(0.0, bpa - std::max(0.0, net)) * share;
    }
    spouseAmount = P::cents(spouse);

    double dependant = 0;
    if (hasSpouse == 0 && eligibleDependantChoice != 0)
        dependant = std::max(0.0, bpa - std::max(0.0, dependantNetIncome.value())) * share;
    eligibleDependantAmount = P::cents(dependant);
    eligibleDependantCount = isPresent(dependant) ? 1 : 0;
    caregiverAmount = 0.0;
    caregiverOther = P::cents(std::max(0.0, caregiverOtherEntered.value()));
}

void TaxData_Sch5::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    spouseClaimFlag = 1;
    hasSpouse = 1;
    canClaimSpouse = 1;
    eligibleDependantChoice = 0;
    daysMin = 366;
    daysInYear = 366;
    daysInCanada = 366;
    bankruptDays = 366;
    spouseNetIncome = 5000.0;
    dependantSin = "046454286";
}

void TaxData_Sch5::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
