#pragma once
#include <string>

// The person's First Home Savings Account figures of the prior year.
struct StructFHSAPlan
{
    int present = 0; // 1 when the download holds the block
    std::string variableBPriorYear;
    std::string transfersFromRRSPPriorYear;
    std::string designatedTransfersToRRSPOrRRIFPriorYear;
    std::string annualLimitPriorYear;
    std::string deductionPriorYear;
    std::string unusedContributions;
    std::string carryforward;
};
