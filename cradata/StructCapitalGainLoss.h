/*
 * One year's capital gain and net loss figures, kept as downloaded texts.
 */
#pragma once
#include <string>

struct StructCapitalGainLoss
{
    std::string taxYear;
    std::string inclusionRate;
    std::string taxableCapitalGain;
    std::string unappliedNetLoss;
    std::string priorYearNetLoss;
    std::string subsequentYearNetLoss;
};
