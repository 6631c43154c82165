#pragma once
// Steps 3 and 4 of one person's calculation: day counts, the spouse and
// dependant amounts, tuition, the amounts transferred from the spouse, the
// credits, the non-resident schedules, the minimum tax, federal tax and the
// first provincial pass.
#include "CCalcStepBase.h"

class CCalcFederal : public CCalcStepBase
{
public:
    using CCalcStepBase::CCalcStepBase;
    void step3();
    void step4();

private:
    void credits();
    void federalTax();
    void workingIncome();
    // The T691 with this pass's inputs; made when the minimum tax can apply.
    class TaxData_T691New *minimumTaxForm();
    bool spouseRelated() const;
};
