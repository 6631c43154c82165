#pragma once
// What the plug-in knows of each jurisdiction it can be built for: its
// companion forms of Schedule 2 and Schedule 11 and the two figures of its
// simple tax (the lowest rate on taxable income, less that rate on the basic
// personal amount).
#include "TaxEnums.h"

struct ProvJurisdiction
{
    ENUMTYPE_PROVINCE code;
    const char *shortCode;
    const char *name;
    ENUMTYPE_FORM s2Form;  // provincial tax and spouse transfer (Schedule 2 companion)
    ENUMTYPE_FORM s11Form; // provincial tuition (Schedule 11 companion)
    double rate;           // lowest rate, as a fraction
    double basicAmount;    // basic personal amount of 2024
};

// The entry for a code; null for a code without a plug-in (0, Quebec, 14 and up).
const ProvJurisdiction *findProvJurisdiction(int code);
