/*
 * Answers questions about form, slip and jurisdiction numbers. The yes-or-no answers come from
 * lists, cases and ranges written here, while getFormProv and getProvince search the tables of
 * FormTables. No call changes anything, so the order of calls does not matter.
 */
#include "FormPredicates.h"
#include "FormTables.h"
#include "FormTypes.h"
#include <algorithm>
#include <initializer_list>

namespace {
bool oneOf(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}
} // namespace

bool IsMultipleForm(ENUMTYPE_FORM type)
{
    return oneOf(type, {FORM_T776, FORM_T1163, FORM_T2042, FORM_T2209, FORM_T5013, FORM_T2121,
                        FORM_T777, FORM_TL2, FORM_T1M, FORM_T1273, FORM_T2125,
                        FORM_T2125_COMMISSION, FORM_T2091, FORM_T2091_2, FORM_T777S});
}

bool IsFormExpired(ENUMTYPE_FORM type, int /*jurisdiction*/)
{
    return oneOf(type, {FORM_UNUSED_2, FORM_UNUSED_5, FORM_SCH8_OLD, FORM_UNUSED_151,
                        FORM_UNUSED_166, FORM_UNUSED_198});
}

bool IsSFDForm(ENUMTYPE_FORM type)
{
    return oneOf(type, {FORM_T776, FORM_T1163, FORM_SELFEMP_19, FORM_T2042, FORM_SELFEMP_22,
                        FORM_SELFEMP_33, FORM_T5013, FORM_T2121, FORM_T777, FORM_TL2, FORM_T1273,
                        FORM_T2125, FORM_T2125_COMMISSION, FORM_T2091, FORM_T2091_2, FORM_T777S});
}

bool IsFormSharable(ENUMTYPE_FORM type)
{
    // The property and business statements, one per owner of the activity.
    return oneOf(type, {FORM_T776, FORM_T1163, FORM_T2042, FORM_T5013, FORM_T2121, FORM_T2125,
                        FORM_T2125_COMMISSION, FORM_T2091, FORM_T2091_2});
}

bool IsSlipSharable(ENUMTYPE_SLIP type)
{
    // The slips that carry a sharing percentage.
    return oneOf(type, {SLIP_T5, SLIP_T3, SLIP_T5013});
}

bool IsFormMandatory(unsigned char purpose, int jurisdiction, ENUMTYPE_FORM type)
{
    switch (type) {
    case FORM_T1:
    case FORM_T1_SUMMARY:
        // A T1159-only return holds the T1159 alone.
        return jurisdiction != PROV_NR_T1159;
    case FORM_T1159:
        return jurisdiction == PROV_NR_T1159;
    case FORM_SCH_AB:
        return jurisdiction == PROV_NR || jurisdiction == PROV_NR_217;
    case FORM_SCH_C:
        return jurisdiction == PROV_NR_217;
    case FORM_T183:
        // Bit 0 alone decides: purposes 1 and 3 need the T183, purpose 2 does not.
        return (purpose & 1) != 0;
    default:
        return false;
    }
}

bool IsProvinceSupported(int code)
{
    // Relies on the codes running from Alberta to Yukon, so that 0 and the non-resident codes fall
    // outside.
    return code >= PROV_AB && code <= PROV_YT && code != PROV_QC;
}

ENUMTYPE_PROVINCE getFormProv(ENUMTYPE_FORM type)
{
    // This form is in no row of Province_Forms_Info, so the search below would report it as
    // federal.
    if (type == FORM_SK_81)
        return PROV_SK;
    for (int code = 1; code < PROV_SLOT_COUNT; ++code) {
        const ProvFormsRecord &r = Province_Forms_Info[code];
        // Quebec's row has a count of 0, so its null list is never read.
        for (int i = 0; i < r.count; ++i)
            if (r.items[i].type == type)
                return ENUMTYPE_PROVINCE(code);
    }
    return PROV_NONE;
}

ENUMTYPE_PROVINCE getProvince(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 2)
        return PROV_NONE;
    // The search ends at Yukon, so "NR", though two characters long and in the table, gives
    // PROV_NONE.
    for (int code = PROV_AB; code <= PROV_YT; ++code)
        if (t.compare(QLatin1String(Global_Provs_Info[code].shortCode), Qt::CaseInsensitive) == 0)
            return ENUMTYPE_PROVINCE(code);
    return PROV_NONE;
}
