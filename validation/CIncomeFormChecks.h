#pragma once
// The second half of the return-level checks of one person, right after the
// plug-ins' findings: Schedule 3 links, the CPP form, T1212, T936 and the
// supporting fields, T2091, T90, Schedule 6, RRSP/HBP/LLP, CPT20, RC383,
// T2017, T2043, bankruptcy, T1032, T1206, minimum tax, the remaining income
// forms and placement agencies. A person without a single T1 is not checked
// here (every check reads it).
#include "STRUCT_FORM_VALIDATE_INFO.h"

class CValidationContext;
class TaxData_T1New;
class CTaxData_Form;

class CIncomeFormChecks
{
public:
    CIncomeFormChecks(const CValidationContext &ctx, _STRUCT_FORM_VALIDATE_INFO *record) : m_c(ctx), m_r(record) {}
    void run();

private:
    void schedule3Links();
    void cppFormNeeded();
    void t1212();
    void t936();
    void t2091();
    void supportingForT936();
    void t90();
    void schedule6();
    void rrsp();
    void cpt20();
    void rc383();
    void t2017();
    void t2043();
    void bankruptcy();
    void t1032();
    void t1206();
    void minimumTax();
    void remainingIncome();
    void placementAgencies();

    bool allT1LinesEmpty(std::initializer_list<const char *> lines) const;
    bool anyFormOf(std::initializer_list<int> types) const;

    const CValidationContext &m_c;
    _STRUCT_FORM_VALIDATE_INFO *m_r;
    TaxData_T1New *m_t1 = nullptr;
    const CTaxData_Form *m_t936 = nullptr; // the T936 step 12 used, or none
    bool m_sch6Checked = false;
};
