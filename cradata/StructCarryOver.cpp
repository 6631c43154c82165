/*
 * Frees the carry-over records and looks up tuition amounts by year. Both walk a table up to its
 * count, so a count must match the slots filled from index 0.
 */
#include "StructCarryOver.h"
#include "NumberUtil.h"

namespace {
template <typename T> void deleteAll(T **records, int count)
{
    for (int i = 0; i < count; ++i) {
        delete records[i];
        records[i] = nullptr;
    }
}

double firstForYear(StructYearAmount *const *records, int count, const std::string &year)
{
    // Empty slots are passed over. The first match ends the search: with two records for "2023"
    // the earlier one's amount is returned, not their sum.
    for (int i = 0; i < count; ++i)
        if (records[i] && records[i]->taxYear == year)
            return myStringToDouble(records[i]->amount);
    return 0.0;
}
} // namespace

StructCarryOver::~StructCarryOver()
{
    deleteAll(nonCapitalLosses, nonCapitalLossCount);
    deleteAll(capitalGainLosses, capitalGainLossCount);
    deleteAll(capitalGainDeductions, capitalGainDeductionCount);
    deleteAll(fedTuition, fedTuitionCount);
    deleteAll(provTuition, provTuitionCount);
    deleteAll(businessInvestmentLosses, businessInvestmentLossCount);
}

double StructCarryOver::getFedTuitionForTaxYear(const std::string &year) const
{
    return firstForYear(fedTuition, fedTuitionCount, year);
}

double StructCarryOver::getProvTuitionForTaxYear(const std::string &year) const
{
    return firstForYear(provTuition, provTuitionCount, year);
}
