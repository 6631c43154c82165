/*
 * Does the work the slip kinds share: it turns the children of a slip element into a map from box
 * number to text, then serves report lines and copied values from that map. parseXMLDataBasic
 * fills the map and hands each text without a box number to the virtual parseNoneBoxTagValue, so a
 * subclass can pick it up in the same pass. Labels sit in a second map with the same keys, and
 * toHtmlDefault joins the two. Values stay text until getNumberedBoxValue converts one, so reading
 * has to come before a report or a copy.
 */
#include "TaxSlip.h"
#include "FormTables.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TextUtil.h"

namespace TaxSlipText {
std::string name(const TiXmlElement *e)
{
    return e && e->Name() ? std::string(e->Name()) : std::string();
}

std::string text(const TiXmlElement *e)
{
    // GetText gives null for an element without text, and a std::string must not be built from
    // null.
    const char *t = e ? e->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}

bool hasText(const TiXmlElement *e)
{
    return e && e->GetText() != nullptr;
}

const char *boxNumber(const TiXmlElement *e)
{
    return e ? e->Attribute("boxNumber") : nullptr;
}

bool endsWith(const std::string &name, const char *suffix)
{
    return stringEndwith(name, std::string(suffix), false);
}

void readPayerName(const TiXmlElement *slip, std::string &payerName)
{
    // A PayerName child without text is passed over, so it does not blank a name found earlier.
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (hasText(c) && !boxNumber(c) && endsWith(name(c), "PayerName"))
            payerName = text(c);
}

void payerNameToHtml(CString &out, const std::string &payerName, const QString &label)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(payerName), label);
    out += QLatin1String("</h4>");
}
} // namespace TaxSlipText

using namespace TaxSlipText;

TaxSlip::TaxSlip(int slipType) : m_slipType(slipType) {}

TaxSlip::~TaxSlip() = default;

CString TaxSlip::getName() const
{
    return CString(getSlipName(m_slipType));
}

void TaxSlip::parseNoneBoxTagValue(const std::string &name, const std::string &text)
{
    if (endsWith(name, "IssuerName"))
        m_issuerName = text;
}

int TaxSlip::parseXMLData(const TiXmlElement *)
{
    return 0;
}

int TaxSlip::parseXMLDataBasic(const TiXmlElement *slip)
{
    if (!slip)
        return 0;
    // The maps are not cleared first: a second call on the same object would keep boxes that the
    // new element lacks.
    for (const TiXmlElement *c = slip->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        const std::string n = name(c);
        const std::string t = text(c);
        if (endsWith(n, "TaxYear"))
            m_taxYear = t;
        // A box number that occurs twice keeps the later text. The tax year child also passes
        // through here, so parseNoneBoxTagValue sees it too when it has no box number.
        if (const char *box = boxNumber(c))
            m_boxValues[box] = CString(t);
        else
            parseNoneBoxTagValue(n, t);
    }
    m_versionDescription = getElementSubEleStringText(slip, "SlipVersionDescription").toStdString();
    return 0;
}

int TaxSlip::toHtmlBasic(CString &out, int number) const
{
    out += QStringLiteral("<b><font color='red'>%1 - %2</font><b><br>")
               .arg(number)
               .arg(convertToHtmlString(getName()));
    toHtmlOneLineItem(out, cstr(m_taxYear), QStringLiteral("Tax Year"));
    toHtmlOneLineItem(out, cstr(m_versionDescription), QStringLiteral("Version"));
    return 0;
}

int TaxSlip::toHtmlDefault(CString &out) const
{
    for (const auto &box : m_boxValues) {
        // With boxes 10, 12 and 99 held and labels for 10 and 12 only, box 99 gets no line, yet
        // the result is 3.
        const auto label = m_boxLabels.find(box.first);
        if (label != m_boxLabels.end())
            toHtmlOneLineByKey(out, box.first, label->second, QString());
    }
    return int(m_boxValues.size());
}

int TaxSlip::toHtmlOneLineByKey(CString &out, const std::string &box, const QString &label,
                                const QString &suppress) const
{
    // The one-line writer trims, escapes and leaves out an empty or
    // suppressed value, as this line wants.
    return toHtmlOneLineItem(out, getNumberedBoxCStrValue(box), label, suppress);
}

std::string TaxSlip::getNumberedBoxStrValue(const std::string &box) const
{
    return getNumberedBoxCStrValue(box).toStdString();
}

CString TaxSlip::getNumberedBoxCStrValue(const std::string &box) const
{
    const auto it = m_boxValues.find(box);
    return it == m_boxValues.end() ? CString() : CString(it->second.trimmed());
}

double TaxSlip::getNumberedBoxValue(const std::string &box) const
{
    const auto it = m_boxValues.find(box);
    return it == m_boxValues.end() ? 0.0 : myStringToDouble(it->second);
}

void TaxSlip::setBoxLabels(std::initializer_list<std::pair<const char *, const char *>> labels)
{
    for (const auto &l : labels)
        m_boxLabels[l.first] = CString(l.second);
}
