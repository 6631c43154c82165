/*
 * Keeps the payer and boxes 10 and 11 of a T5007 slip as the text found in the XML. That text is
 * shown unchanged in HTML and turned into numbers only when it is copied to the return's record.
 */
#include "TaxSlipT5007.h"
#include "CSlipData_T5007.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"

using namespace TaxSlipText;

TaxSlipT5007::TaxSlipT5007() : TaxSlip(11) {}

int TaxSlipT5007::parseXMLData(const TiXmlElement *slip)
{
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        // Numbered children other than 10 and 11 are dropped here and never reach the payer test,
        // which is for children without a box number. A repeated box overwrites the earlier text.
        if (const char *box = boxNumber(c)) {
            const std::string b(box);
            if (b == "10")
                m_box10 = text(c);
            else if (b == "11")
                m_box11 = text(c);
        } else if (endsWith(name(c), "PayerName")) {
            m_payerName = text(c);
        }
    }
    return 0;
}

int TaxSlipT5007::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_payerName), QStringLiteral("Payer"));
    toHtmlOneLineItem(out, cstr(m_box10), QStringLiteral("Box 10 - Worker Compensation Benefit Amount"));
    toHtmlOneLineItem(out, cstr(m_box11),
                      QStringLiteral("Box 11 - Social Assistance Payments of Provincial or Territorial Supplements"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT5007::copyToSlipData(CTaxData_Form *slip)
{
    // The cast gives null for a null or different record, and nothing is written then.
    auto *s = dynamic_cast<CSlipData_T5007 *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    s->box10 = myStringToDouble(m_box10);
    s->box11 = myStringToDouble(m_box11);
    return 1;
}
