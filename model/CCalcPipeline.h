#pragma once
// One person's calculation as a pipeline: the order of the steps (the entry
// points of IndividualTaxData forward here) and what one pass hands from step
// to step. A pass runs steps 0 to 6 in turn. Step 0 brings the slips up to
// date, totals them once for the pass and creates the forms they call for;
// the later steps of the pass read those totals. A step run outside a pass
// totals the slips as they stand.
#include "CSlipTotals.h"
#include <optional>

class CCalcPipeline
{
public:
    explicit CCalcPipeline(IndividualTaxData &person) : m_p(person) {}

    // Runs one step (IndividualTaxData::EnumCalculateStep) for the person: the
    // number of forms added (steps 0 and 1) or removed (step 6), else 0.
    int run(bool fromWizard, int changedType, int step, bool isSpouse);

    // The slip totals of the pass under way; outside a pass, the slips
    // recalculated and totalled now.
    const STRUCT_SLIPDATA_CALCULATION &slipTotals();

    // Forgets the totals of the pass (the return's content is replaced).
    void endPass() { m_pass.reset(); }

private:
    IndividualTaxData &m_p;
    std::optional<CSlipTotals> m_pass; // from step 0 to the end of step 6
    std::optional<CSlipTotals> m_now;  // totals taken outside a pass
};
