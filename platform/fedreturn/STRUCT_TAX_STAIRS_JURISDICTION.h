#pragma once
// The tax brackets of one jurisdiction, with the figures the spouse transfer
// needs from them.
#include "TaxParams2024.h"

struct STRUCT_TAX_STAIRS_JURISDICTION
{
    const TaxBracket *brackets = TaxParams2024::kBrackets;
    int count = TaxParams2024::kBracketCount;

    // Tax on a taxable income by these brackets.
    double TaxOn(double taxable) const;
    // The spouse's taxable income expressed at the lowest rate: the income itself
    // while it stays in the first bracket, otherwise its tax divided by the
    // lowest rate. `tax` receives the tax on the income.
    double CalcAlgoForSpouseF260S2(double spouseTaxable, double &tax) const;
};
