/*
 * Takes one calculation step through the shared preamble and then hands it to the class that does
 * the work. Step 0 fills m_pass, the income and taxable income steps read it through slipTotals,
 * and step 6 clears it, so a pass has to run in ascending order.
 */
#include "CCalcPipeline.h"
#include "CCalcFederal.h"
#include "CCalcFinish.h"
#include "CCalcIncome.h"
#include "CCalcNetIncome.h"
#include "CCalcPrepare.h"

int CCalcPipeline::run(bool fromWizard, int changedType, int step, bool isSpouse)
{
    CCalcPrepare prep(m_p);
    if (!prep.preamble(step)) {
        m_pass.reset();
        return 0; // a T1159-only return, or a step above 6
    }
    switch (step) {
    case IndividualTaxData::CalcStep_Prepare: {
        const int added = prep.step0(fromWizard, changedType);
        m_pass = prep.prepareSlips();
        return added;
    }
    case IndividualTaxData::CalcStep_Income:
        return CCalcIncome(m_p).run(fromWizard, changedType, slipTotals());
    case IndividualTaxData::CalcStep_TaxableIncome:
        CCalcNetIncome(m_p).run(slipTotals());
        return 0;
    case IndividualTaxData::CalcStep_SpouseCredits:
        CCalcFederal(m_p).step3();
        return 0;
    case IndividualTaxData::CalcStep_FederalTax:
        CCalcFederal(m_p).step4();
        return 0;
    case IndividualTaxData::CalcStep_ProvincialTax:
        CCalcFinish(m_p).step5(isSpouse);
        return 0;
    case IndividualTaxData::CalcStep_Finish: {
        const int removed = CCalcFinish(m_p).step6();
        m_pass.reset();
        return removed;
    }
    default:
        return 0;
    }
}

const STRUCT_SLIPDATA_CALCULATION &CCalcPipeline::slipTotals()
{
    if (m_pass)
        return m_pass->totals();
    // Outside a pass the slips are recalculated on each call. The reference returned points into
    // m_now, so it holds only until the next such call replaces that object.
    CSlipTotals::recalculateSlips(m_p);
    m_now = CSlipTotals::of(m_p);
    return m_now->totals();
}
