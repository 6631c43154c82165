#pragma once
// The confirmations asked before a return is filed: first those about the
// couple, then the person shown's own, in a fixed order; every prompt asks to
// go on and the first refusal ends the walk. Read only: nothing is written
// into the return.
#include <QString>

class CFamilyTaxData;
class IndividualTaxData;
class CPrefilingPrompter;

class CPrefilingWarnings
{
public:
    explicit CPrefilingWarnings(CPrefilingPrompter &prompter) : m_ask(prompter) {}

    // 1 when every prompt was passed, 0 at the first refusal. The flag is
    // handed on and not read.
    int AnyMsgBeforeNetfile(CFamilyTaxData &family, unsigned char purpose, bool flag);
    int AnyMsgBeforeNetfile(IndividualTaxData &person, unsigned char purpose, bool flag);

    static QString title() { return QStringLiteral("Corvella Warning Message"); }
    // The link of the e-mail notice and the direct-deposit form address.
    static QString signInServicesName() { return QStringLiteral("CRA sign-in services"); }
    static QString signInServicesUrl();
    static QString directDepositFormUrl();

private:
    bool warn(const QString &text);
    bool t1Steps(IndividualTaxData &person, unsigned char purpose);

    CPrefilingPrompter &m_ask;
};
