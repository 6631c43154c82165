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
    // The text cut to at most maxBytes of UTF-8, at a character boundary.
    static QString cutUtf8(const QString &text, int maxBytes);
    static constexpr int kNameBytes = 79;

private:
    IndividualTaxData &m_p;
};
