/*
 * Collects what the return-level checks read about one person. The constructor looks up the T1 and
 * then adds up the slips once, so the totals don't follow later changes to the slips. The static
 * readers take a form that may be null and answer zero or empty text, which lets checks read
 * without testing first.
 */
#include "CValidationContext.h"

#include <cstring>

#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"

CValidationContext::CValidationContext(IndividualTaxData &person, unsigned char purpose)
    : m_person(person), m_purpose(purpose)
{
    CTaxData_Form *f = person.GetFormData(FORM_T1, false);
    // Stays null when there is no single T1; the T1 readers then answer 0 or empty text.
    m_t1 = dynamic_cast<TaxData_T1New *>(f);
    m_t1Form = m_t1;
    sumSlips();
}

CTaxData_Form *CValidationContext::form(ENUMTYPE_FORM type) const { return m_person.GetFormData(type, false); }
bool CValidationContext::has(ENUMTYPE_FORM type) const { return m_person.HasForm(type); }
int CValidationContext::count(ENUMTYPE_FORM type) const { return m_person.GetCountOfForm(type); }
int CValidationContext::slipCount(ENUMTYPE_SLIP type) const { return m_person.GetCountOfSlip(type); }

double CValidationContext::line(const CTaxData_Form *f, const char *craLine)
{
    if (!f || !craLine || !*craLine)
        return 0;
    // The first field declared with this line number wins.
    for (const FieldDecl &d : f->fieldDecls())
        if (d.line && std::strcmp(d.line, craLine) == 0)
            return f->fieldOf(d)->toVariant().toDouble();
    return 0;
}

double CValidationContext::amt(const CTaxData_Form *f, const char *role)
{
    return f ? f->value(QString::fromLatin1(role)).toDouble() : 0;
}

int CValidationContext::integer(const CTaxData_Form *f, const char *role)
{
    return f ? f->value(QString::fromLatin1(role)).toInt() : 0;
}

QString CValidationContext::text(const CTaxData_Form *f, const char *role)
{
    return f ? f->value(QString::fromLatin1(role)).toString() : QString();
}

bool CValidationContext::isNewImmigrant() const
{
    if (!m_t1 || !m_t1->IsImmigrant())
        return false;
    const QDate entry = m_t1->value(QStringLiteral("entryDate")).toDate();
    // An invalid entry date also differs from January 1, so such an immigrant counts as new.
    return entry != QDate(2024, 1, 1);
}

void CValidationContext::sumSlips()
{
    for (const STRUCT_SLIPDATA_ITEM_2004 *it : m_person.slips()) {
        const CTaxData_Form *s = it ? it->pSlip : nullptr;
        if (!s)
            continue;
        switch (it->type) {
        case SLIP_T4: {
            const bool fishing = integer(s, "fishingT4") != 0;
            m_totals.t4Box55 += amt(s, "box55");
            m_totals.t4Box85 += amt(s, "box85");
            // A fishing slip outside Quebec counts in both tax totals: 500 in box 22 adds 500 here
            // and 500 below.
            if (fishing) {
                m_totals.t4fTax += amt(s, "box22");
                m_totals.t4Fishing = true;
            }
            if (integer(s, "province") != PROV_QC)
                m_totals.t4TaxNonQuebec += amt(s, "box22");
            if (integer(s, "placementAgency") != 0)
                m_totals.t4PlacementAgency = true;
            break;
        }
        case SLIP_T4A:
            m_totals.t4aBox135 += amt(s, "box135");
            break;
        case SLIP_T1204:
            ++m_totals.t1204Count;
            break;
        default:
            break;
        }
    }
}
