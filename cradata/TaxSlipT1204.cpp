/*
 * Keeps the payer name and boxes 82 and 84 of a T1204 slip as texts, lists them as HTML, and turns
 * the two box texts into numbers only when the slip form is filled.
 */
#include "TaxSlipT1204.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TaxData_Slip_T1204.h"

using namespace TaxSlipText;

TaxSlipT1204::TaxSlipT1204() : TaxSlip(23) {}

int TaxSlipT1204::parseXMLData(const TiXmlElement *slip)
{
    // A null slip skips the loop and leaves the fields as they were. If two elements match the
    // same field, the later one wins.
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        if (const char *box = boxNumber(c)) {
            const std::string b(box);
            if (b == "82")
                m_box82 = text(c);
            else if (b == "84")
                m_box84 = text(c);
        } else if (endsWith(name(c), "PayerName")) {
            m_payerName = text(c);
        }
    }
    return 0;
}

int TaxSlipT1204::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_payerName), QStringLiteral("Payer Name"));
    toHtmlOneLineItem(out, cstr(m_box82), QStringLiteral("Contract Service Payment"));
    toHtmlOneLineItem(out, cstr(m_box84), QStringLiteral("Service and Goods Payment"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT1204::copyToSlipData(CTaxData_Form *slip)
{
    // The cast gives null for a null form or another form type; nothing is written then and 0 is
    // returned.
    auto *s = dynamic_cast<TaxData_Slip_T1204 *>(slip);
    if (!s)
        return 0;
    s->box82 = myStringToDouble(m_box82);
    s->box84 = myStringToDouble(m_box84);
    return 1;
}
