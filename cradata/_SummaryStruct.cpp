/*
 * Both lookups share one linear scan that stops at the first match, so a later duplicate year is
 * ignored; the count passed in must stay within the array, 10 at most.
 */
#include "_SummaryStruct.h"
#include "NumberUtil.h"

namespace {
double firstForYear(const StructYearAmount *entries, int count, const std::string &year)
{
    for (int i = 0; i < count; ++i)
        if (entries[i].taxYear == year)
            return myStringToDouble(entries[i].amount);
    return 0.0;
}
} // namespace

double _SummaryStruct::getHBPRequiredRepaymentForYear(const std::string &year) const
{
    return firstForYear(hbpRequiredRepayments, hbpRequiredRepaymentCount, year);
}

double _SummaryStruct::getLLPRequiredRepaymentForYear(const std::string &year) const
{
    return firstForYear(llpRequiredRepayments, llpRequiredRepaymentCount, year);
}
