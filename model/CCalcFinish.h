#pragma once
// Steps 5 and 6 of one person's calculation: provincial tax through the
// plug-ins, the refundable credits, the balance, the filing and identity
// forms, then the final adjustments, the removal of the pension-plan schedule
// that does not apply and the instalments.
#include "CCalcStepBase.h"

class CCalcFinish : public CCalcStepBase
{
public:
    using CCalcStepBase::CCalcStepBase;
    void step5(bool isSpouse);
    // 1 when a form was removed, else 0.
    int step6();

private:
    void lossCarryBack();
    void filingForms();
};
