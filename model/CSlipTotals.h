#pragma once
// The slip totals of one person: every slip's amounts added box by box into
// one record, and the form types the slips call for. Totalling is a pure
// function of the slips (and the person's age); it recalculates no slip and
// creates no form. Bringing the slips up to date and creating the forms they
// call for are separate steps (recalculateSlips here, CCalcPrepare for the
// forms), so a query can total the slips without changing the return.
#include "IndividualTaxData.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include <vector>

class CSlipTotals
{
public:
    // Recalculates every slip of the person: the slip's own derived amounts
    // (shares, gross-ups) and the age the T4A(P) slips take from the T1.
    static void recalculateSlips(IndividualTaxData &person);

    // Adds the person's slips, as they stand, into totals (which the caller
    // initialised) and appends to forms each form type they call for that it
    // does not list yet, in the order of the rules. Nothing when the person
    // holds no slips.
    static void addInto(const IndividualTaxData &person, STRUCT_SLIPDATA_CALCULATION &totals,
                        std::vector<ENUMTYPE_FORM> &forms);

    // A fresh record filled from the person's slips as they stand.
    static CSlipTotals of(const IndividualTaxData &person);

    const STRUCT_SLIPDATA_CALCULATION &totals() const { return m_totals; }
    // The form types the slips call for, each once, in the order of the rules.
    const std::vector<ENUMTYPE_FORM> &forms() const { return m_forms; }
    bool callsFor(ENUMTYPE_FORM type) const;

private:
    STRUCT_SLIPDATA_CALCULATION m_totals;
    std::vector<ENUMTYPE_FORM> m_forms;
};
