/*
 * Measures how much of a non-resident's world income is reported in Canada and limits the
 * non-refundable credits accordingly. CalculateSchA must run first, because CalculateSchB reads
 * the worldNetIncome it stores. The two static methods hold the rules and touch no fields, so they
 * can be used without a record.
 */
#include "TaxData_SchA_B.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_SchA_B::TaxData_SchA_B() : CTaxData_Form(FROM_FORM, 167)
{
    FT_REGISTER(TAXDATA_SCHA_B_FIELDS);
}

bool TaxData_SchA_B::passesWorldIncomeTest(double reportedNetIncome, double worldNetIncome)
{
    if (!isPresent(worldNetIncome))
        return true;
    // The half cent absorbs rounding: world income of 100.06 needs 90.054, and 90.05 still passes.
    return reportedNetIncome >= P::kWorldIncomeShareForAllCredits * worldNetIncome - 0.005;
}

double TaxData_SchA_B::creditsBelow90(double lineAmounts, double tuition, double donationCredit,
                                      double totalCredits, double section217Income, double linesNotWith217)
{
    double allowed = 0;
    // For example, section 217 income of 10,000 gives 1,500; with totalCredits of 3,000 and
    // linesNotWith217 of 4,000 the other side is 2,400, so 1,500 is allowed.
    if (isPresent(section217Income)) {
        // Section 217 pages, Schedule B: whichever is less, 15% of the
        // eligible section 217 income or line 35000 minus 15% of lines 31220,
        // 31240, 31270, 31300 and 31900.
        allowed = std::min(section217Income * P::kLowestRate,
                           totalCredits - std::max(0.0, linesNotWith217) * P::kLowestRate);
    } else {
        // Income Tax Act s. 118.94.
        allowed = (lineAmounts + tuition) * P::kLowestRate + donationCredit;
    }
    return P::cents(std::max(0.0, std::min(totalCredits, allowed)));
}

double TaxData_SchA_B::incomeNotOnReturn() const
{
    // Summed from the entered amounts rather than foreignIncome, so the result does not depend on
    // CalculateSchA having run.
    return partXIIIIncome + treatyExemptIncome + otherCanadianIncome + foreignEmployment + foreignPension
        + foreignBusiness + foreignInvestment + foreignOther - foreignDeductions;
}

// Schedule A: net income of line 23600, plus Canadian-source income not on
// the return (lines 2 to 4), plus the net income from outside Canada.
void TaxData_SchA_B::CalculateSchA()
{
    foreignIncome = P::cents(foreignEmployment + foreignPension + foreignBusiness + foreignInvestment + foreignOther
                             - foreignDeductions);
    worldNetIncome = P::cents(netIncome + partXIIIIncome + treatyExemptIncome + otherCanadianIncome + foreignIncome);
    // Without world income there is nothing to divide by, so the share is 100. The test values
    // give 50,000 / 60,000, or 83.33.
    canadianShare = worldNetIncome.isPresent() ? P::cents(netIncome / worldNetIncome * 100.0) : 100.0;
}

void TaxData_SchA_B::CalculateSchB()
{
    const bool all = passesWorldIncomeTest(netIncome, worldNetIncome);
    rate90 = all ? 1 : 0;
    creditsUnderRate90 = creditsBelow90(sevenCredits, tuitionCredits, donationCredit, totalCredits, schCResult,
                                        linesNotWith217);
    allowedCredits = all ? totalCredits.value() : creditsUnderRate90.value();
}

void TaxData_SchA_B::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    netIncome = 50000.0;
    foreignEmployment = 10000.0;
    foreignDeductions = 0.0;
}

void TaxData_SchA_B::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}

std::vector<CBaseField *> TaxData_SchA_B::earlierLayout(qint32 storedCount)
{
    // Any other count returns an empty list.
    if (storedCount != kFieldsBeforeCanadianLines)
        return {};
    // The order is that of the old record, so it must not change when fields are added. The three
    // Canadian-source lines are left out, and so is linesNotWith217, which is flagged as not
    // stored.
    return {&netIncome,      &foreignEmployment, &foreignPension,   &foreignBusiness, &foreignInvestment,
            &foreignOther,   &foreignDeductions, &foreignIncome,    &worldNetIncome,  &canadianShare,
            &tuitionCredits, &donationCredit,    &totalCredits,     &sevenCredits,    &schCResult,
            &rate90,         &creditsUnderRate90, &allowedCredits};
}
