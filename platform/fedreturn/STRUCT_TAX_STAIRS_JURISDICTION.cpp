#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include <algorithm>

double STRUCT_TAX_STAIRS_JURISDICTION::TaxOn(double taxable) const
{
    if (taxable <= 0 || count <= 0)
        return 0;
    double tax = 0;
    double lower = 0;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const double upper = last ? taxable : std::min(taxable, brackets[i].upTo);
        if (upper > lower)
            tax += (upper - lower) * brackets[i].rate;
        if (last || taxable <= brackets[i].upTo)
            break;
        lower = brackets[i].upTo;
    }
    return TaxParams2024::cents(tax);
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxable, double &tax) const
{
    tax = TaxOn(spouseTaxable);
    if (spouseTaxable <= 0)
        return 0;
    if (count <= 1 || spouseTaxable <= brackets[0].upTo)
        return spouseTaxable;
    return TaxParams2024::cents(tax / brackets[0].rate);
}
