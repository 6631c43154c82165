#pragma once
// Carries the results of a pension-plan schedule (Schedule 8 or Form RC381,
// which name their results alike) into the T1's CPP/QPP lines.
#include "TaxData_T1New.h"

template <class PensionSchedule>
void copyCppAmountsToT1(const PensionSchedule &s, TaxData_T1New *t1)
{
    if (!t1)
        return;
    t1->cppEmploymentCredit = s.employmentCredit.value();
    t1->cppEnhancedDeduction = s.enhancedDeduction.value();
    t1->cppEnhancedEmployment = s.enhancedPart.value();
    t1->cpp2Employment = s.secondPart.value();
    t1->cppSelfEmploymentCredit = s.selfCredit.value();
    t1->cppSelfEmploymentDeduction = s.selfDeduction.value();
    t1->cppPayableSelfEmployment = s.selfContribution.value();
}
