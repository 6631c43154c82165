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
    IndividualTaxData &m_p;
};
