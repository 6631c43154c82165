#pragma once
// The interview records mirror the return: written from it after every
// calculation pass, and a changed record carried back into it.
#include "IndividualTaxData.h"

class CWizardBridge
{
public:
    explicit CWizardBridge(IndividualTaxData &person) : m_p(person) {}
    void writeAll();
    void read(int type);

private:
    IndividualTaxData &m_p;
};
