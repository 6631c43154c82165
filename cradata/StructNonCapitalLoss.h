/*
 * One year's non-capital loss figures, kept as downloaded texts.
 */
#pragma once
#include <string>

struct StructNonCapitalLoss
{
    std::string taxYear;
    std::string currentYearLoss;
    std::string priorYearLoss;
    std::string subsequentYearLoss;
};
