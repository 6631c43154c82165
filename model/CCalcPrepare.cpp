#include "CCalcPrepare.h"
#include "FormTypes.h"

QString CCalcPrepare::normalisedSin(const QString &sin)
{
    QString digits;
    for (QChar c : sin) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
            if (digits.size() == 9)
                break;
        }
    }
    return digits;
}

TaxData_T1New *CCalcPrepare::t1() { return nullptr; }

bool CCalcPrepare::preamble(int step)
{
    if (m_p.IsT1159Only()) {
        calculateT1159();
        return false;
    }
    return step >= 0 && step <= 6;
}

int CCalcPrepare::step0(bool fromWizard, int changedType)
{
    int added = autoAddSomeForms();
    exchangeDataBeforeCalc(fromWizard, changedType);
    return added;
}

int CCalcPrepare::autoAddRelatedForm(ENUMTYPE_FORM federal)
{
    const ENUMTYPE_FORM related = m_p.getProvMgrs().FindRelatedForm1(federal);
    if (!related)
        return 0;
    const bool hasFed = m_p.HasForm(federal);
    const bool hasRel = m_p.HasForm(related);
    if (hasFed == hasRel)
        return 0;
    // A creation that yields no form still counts.
    m_p.GetFormData(hasFed ? related : federal, true);
    return 1;
}

int CCalcPrepare::autoAddSomeForms()
{
    int count = autoAddRelatedForm(FORM_SCH2);
    count += autoAddRelatedForm(FORM_SCH11);
    if (m_p.HasForm(FORM_T778)) {
        const ENUMTYPE_FORM related = m_p.getProvMgrs().FindRelatedForm1(FORM_T778);
        if (related && !m_p.HasForm(related)) {
            m_p.GetFormData(related, true);
            ++count;
        }
    }
    return count;
}

int CCalcPrepare::autoCreateSch8RC381(int kind)
{
    const ENUMTYPE_FORM type = kind == 1 ? FORM_SCH8 : kind == 2 ? FORM_RC381 : 0;
    if (!type || m_p.HasForm(type))
        return 0;
    m_p.GetFormData(type, true);
    return 1;
}

int CCalcPrepare::autoRemoveSomeForms() { return 0; }
void CCalcPrepare::exchangeDataBeforeCalc(bool, int) {}
void CCalcPrepare::calculateT1159() {}
void CCalcPrepare::incomeThresholds(std::list<double> &) {}
