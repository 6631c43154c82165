#include "TaxData_Benefit_CAI.h"
#include "TaxEnums.h"
#include "TaxParams2024.h"
#include <algorithm>

double TaxData_Benefit_CAI::baseAmount(int province)
{
    switch (province) {
    case PROV_AB: return 900;
    case PROV_SK: return 752;
    case PROV_MB: return 600;
    case PROV_ON: return 560;
    case PROV_NB: return 380;
    case PROV_NL: return 596;
    case PROV_NS: return 412;
    case PROV_PE: return 440;
    default: return 0;
    }
}

double TaxData_Benefit_CAI::Calculate01() const
{
    const double base = baseAmount(mainProvince);
    if (base <= 0)
        return 0;
    if (age < 19 && !spouse && !eligibleDependant && children <= 0)
        return 0;
    double total = base;
    if (spouse || eligibleDependant)
        total += base * 0.5;
    total += base * 0.25 * std::max(0, children);
    if (rural)
        total *= 1.2;
    return TaxParams2024::cents(total);
}
