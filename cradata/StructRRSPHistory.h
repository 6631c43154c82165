#pragma once
#include <string>

// One year of a person's RRSP contribution history, as downloaded texts.
struct StructRRSPHistory
{
    std::string taxYear;
    std::string undeductedContributions;
    std::string currentYearContributions;
    std::string totalAvailableContributions;
    std::string repaymentToHBPorLLP;
    std::string contributionsDeducted;
    std::string totalUnclaimedContributions;

    // True when each of the six amounts reads as 0 (the year is not looked at).
    bool isEmpty() const;
};
