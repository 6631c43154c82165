#pragma once
// The "CarryOver" block of a person's Auto-fill download: six tables of
// records it owns.
#include "StructCapitalGainDeduction.h"
#include "StructCapitalGainLoss.h"
#include "StructNonCapitalLoss.h"
#include "StructYearAmount.h"
#include <string>

struct StructCarryOver
{
    static constexpr int kMaxLossRecords = 100;
    static constexpr int kMaxYearRecords = 20;

    StructCarryOver() = default;
    ~StructCarryOver();
    StructCarryOver(const StructCarryOver &) = delete;
    StructCarryOver &operator=(const StructCarryOver &) = delete;

    int nonCapitalLossCount = 0;
    StructNonCapitalLoss *nonCapitalLosses[kMaxLossRecords] = {};
    int capitalGainLossCount = 0;
    StructCapitalGainLoss *capitalGainLosses[kMaxLossRecords] = {};
    int capitalGainDeductionCount = 0;
    StructCapitalGainDeduction *capitalGainDeductions[kMaxLossRecords] = {};
    int fedTuitionCount = 0;
    int provTuitionCount = 0;
    StructYearAmount *fedTuition[kMaxYearRecords] = {};
    StructYearAmount *provTuition[kMaxYearRecords] = {};
    int businessInvestmentLossCount = 0;
    StructYearAmount *businessInvestmentLosses[kMaxYearRecords] = {};

    // The carry-forward of the first federal (provincial) tuition record whose
    // year text equals year exactly, as a number; 0 when none does.
    double getFedTuitionForTaxYear(const std::string &year) const;
    double getProvTuitionForTaxYear(const std::string &year) const;
};
