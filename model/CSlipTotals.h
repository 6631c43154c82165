#pragma once
// The slip totals of one person: every slip recalculated, its amounts added
// box by box into one record, and the forms the slips call for created.
#include "IndividualTaxData.h"

class CSlipTotals
{
public:
    explicit CSlipTotals(IndividualTaxData &person) : m_p(person) {}
    void prepare(STRUCT_SLIPDATA_CALCULATION &totals, std::set<ENUMTYPE_FORM> &forms);

private:
    // Creates the form when the person holds none of the type; the type goes
    // into the set in every case.
    void requireForm(ENUMTYPE_FORM type, std::set<ENUMTYPE_FORM> &forms);
    IndividualTaxData &m_p;
};
