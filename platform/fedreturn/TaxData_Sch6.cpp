/*
 * Computes the basic part of the Canada workers benefit from the claimant's and spouse's incomes.
 * Calculate01 first stores the two family totals, then tests eligibility, and after that applies
 * the phase-in, the cap and the reduction. The totals are therefore filled in even when the
 * claimant is not eligible.
 */
#include "TaxData_Sch6.h"
#include "TaxEnums.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch6::TaxData_Sch6() : CTaxData_Form(FROM_FORM, 119)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SCH6_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    // Zero here would mean a full-time student and bar the claim, so a new form starts at 1.
    notFullTimeStudent = 1;
}

void TaxData_Sch6::setACWBAmounts(double box10, double box11)
{
    acwbBox10 = box10;
    acwbBox11 = box11;
}

void TaxData_Sch6::Calculate01()
{
    const bool family = spouseFlag != 0 || eligibleDependant != 0;
    double working = workingIncome + scholarships + selfEmployment + exemptIncome1;
    double net = netIncomeSelf + exemptIncome2;
    if (spouseFlag != 0) {
        working += spouseWorkingIncome + spouseScholarships + spouseSelfEmployment;
        net += netIncomeSpouse;
    }
    familyWorkingIncome = P::cents(std::max(0.0, working));
    familyNetIncome = P::cents(std::max(0.0, net));
    disabilitySupplement = 0.0;

    const bool resident = jurisdiction > PROV_NONE && jurisdiction < PROV_NR;
    // An eligible dependant lifts the student bar; a spouse does not.
    const bool student = notFullTimeStudent == 0 && eligibleDependant == 0;
    if (!resident || student || firstFlag == 0) {
        basicAmount = 0.0;
        return;
    }
    const double max = family ? P::kCwbMaxFamily : P::kCwbMaxSingle;
    const double threshold = family ? P::kCwbThresholdFamily : P::kCwbThresholdSingle;
    // For a single person with 12,000 of working income, 27% of 9,000 is 2,430, capped at 1,518.
    const double earned = std::min(max, std::max(0.0, familyWorkingIncome - P::kCwbWorkingIncomeFloor) * P::kCwbRate);
    // For a single person with 30,000 of net income, 15% of the 5,025 above 24,975 takes off
    // 753.75, leaving 764.25 of a full 1,518.
    const double reduction = std::max(0.0, familyNetIncome - threshold) * P::kCwbReductionRate;
    basicAmount = P::cents(std::max(0.0, earned - reduction));
}

bool TaxData_Sch6::isFirstPartInNetfile() const
{
    return firstFlag != 0 && (basicAmount.isPresent() || basicClaimChoice != 0);
}

void TaxData_Sch6::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    firstFlag = 1;
    notFullTimeStudent = 1;
    spouseFlag = 0;
    eligibleDependant = 0;
    jurisdiction = PROV_ON;
    workingIncome = 12000.0;
    netIncomeSelf = 12000.0;
}

void TaxData_Sch6::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
