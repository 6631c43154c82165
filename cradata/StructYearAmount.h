#pragma once
#include <string>

// A tax year and an amount, both as downloaded texts.
struct StructYearAmount
{
    std::string taxYear;
    std::string amount;
};
