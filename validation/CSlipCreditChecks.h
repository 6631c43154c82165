#pragma once
// The first half of the return-level checks of one person: slips, the
// preparer's electronic-filing settings, a deceased person's beneficiary, the
// CPP form, spouse and dependants, CPP/QPP and EI, credits limited by age and
// residence, then the jurisdiction plug-ins' own findings. Each failed check
// appends one sentence to the return-level record.
#include "STRUCT_FORM_VALIDATE_INFO.h"

class CValidationContext;

class CSlipCreditChecks
{
public:
    CSlipCreditChecks(const CValidationContext &ctx, _STRUCT_FORM_VALIDATE_INFO *record) : m_c(ctx), m_r(record) {}
    void run();

private:
    void slips();
    void preparerFiling();
    void beneficiary();
    void cppForm();
    void spouseAndDependants();
    void cppAndEi();
    void ageAndResidence();
    void provincial();

    const CValidationContext &m_c;
    _STRUCT_FORM_VALIDATE_INFO *m_r;
};
