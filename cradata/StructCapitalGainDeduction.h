/*
 * One capital gain deduction record of the carry-over block, kept as downloaded texts.
 */
#pragma once
#include <string>

struct StructCapitalGainDeduction
{
    std::string taxYear;
    std::string capitalGainDeduction;
    std::string netCapitalGainLoss;
    std::string netFarmPropertyDisposition;
    std::string netSmallBusinessShareDisposition;
};
