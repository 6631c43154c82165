#pragma once
// What a newly created form takes from the rest of the return and from the
// tax preparer's settings.
#include "IndividualTaxData.h"

class CNewFormPrefill
{
public:
    explicit CNewFormPrefill(IndividualTaxData &person) : m_p(person) {}
    void initNewForm(CTaxData_Form *form);
    void copyTaxPreparerInfo();

private:
    IndividualTaxData &m_p;
};
