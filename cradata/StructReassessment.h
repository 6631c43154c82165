/*
 * A reassessed tax year and its date, as downloaded texts.
 */
#pragma once
#include <string>

struct StructReassessment
{
    std::string taxYear;
    std::string reassessmentDate;
};
