#include "ProvJurisdiction.h"

namespace {
const ProvJurisdiction kJurisdictions[] = {
    {PROV_AB, "AB", "Alberta", 47, 48, 0.10, 21885},
    {PROV_BC, "BC", "British Columbia", 43, 44, 0.0506, 12580},
    {PROV_MB, "MB", "Manitoba", 90, 91, 0.108, 15780},
    {PROV_NB, "NB", "New Brunswick", 94, 95, 0.094, 13044},
    {PROV_NL, "NL", "Newfoundland and Labrador", 64, 65, 0.087, 10818},
    {PROV_NS, "NS", "Nova Scotia", 72, 73, 0.0879, 8744},
    {PROV_NT, "NT", "Northwest Territories", 68, 69, 0.059, 17373},
    {PROV_NU, "NU", "Nunavut", 76, 77, 0.04, 18767},
    {PROV_ON, "ON", "Ontario", 26, 27, 0.0505, 12399},
    {PROV_PE, "PE", "Prince Edward Island", 79, 80, 0.0965, 13500},
    {PROV_SK, "SK", "Saskatchewan", 82, 83, 0.105, 18491},
    {PROV_YT, "YT", "Yukon", 110, 111, 0.064, 15705},
};
} // namespace

const ProvJurisdiction *findProvJurisdiction(int code)
{
    for (const ProvJurisdiction &j : kJurisdictions)
        if (j.code == code)
            return &j;
    return nullptr;
}
