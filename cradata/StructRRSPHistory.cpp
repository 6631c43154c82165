/*
 * Reads the amount texts as numbers and stops at the first non-zero one; the report leaves empty
 * years out.
 */
#include "StructRRSPHistory.h"
#include "NumberUtil.h"

bool StructRRSPHistory::isEmpty() const
{
    for (const std::string *a : {&undeductedContributions, &currentYearContributions, &totalAvailableContributions,
                                 &repaymentToHBPorLLP, &contributionsDeducted, &totalUnclaimedContributions})
        if (myStringToDouble(*a) != 0.0)
            return false;
    return true;
}
