/*
 * Labels the boxes of a T3 slip and fills the T3 form from them. Box amounts are left to the base
 * class, so parsing here picks up only the trust name, which comes in an element without a box
 * number. copyToSlipData then moves the name and the amounts into the form and ends with the
 * form's CalculateSlip.
 */
#include "TaxSlipT3.h"
#include "HtmlUtil.h"
#include "TaxData_Slip_T3.h"

using namespace TaxSlipText;

TaxSlipT3::TaxSlipT3() : TaxSlip(9)
{
    // Labels are keyed by box number as text. This list and the copies in copyToSlipData are
    // separate, so a new box needs a line in both.
    setBoxLabels({
        {"21", "Box 21 - Post Budget Capital Gain"},
        {"23", "Box 23 - Actual Amount of Dividends Other Than Eligible Dividend"},
        {"25", "Box 25 - Foreign Non-Business Income Amount"},
        {"26", "Box 26 - Other Income"},
        {"30", "Box 30 - Deductible Capital Gain"},
        {"32", "Box 32 - Taxable Amount of Dividends Other Than Eligible Dividend"},
        {"34", "Box 34 - Foreign Non-Business Income Tax Paid"},
        {"39", "Box 39 - Federal Dividend Tax Credit From Other Than Eligible Dividend"},
        {"49", "Box 49 - Actual Amount of Dividends Eligible Dividend"},
        {"50", "Box 50 - Taxable Amount of Dividends Eligible Dividend"},
        {"51", "Box 51 - Federal Dividend Tax Credit From Eligible Dividend"},
        {"52", "Box 52 - Capital gains from dispositions before 2024/06/25"},
        {"53", "Box 53 - Capital gains from dispositions after 2024/06/24"},
        {"54", "Box 54 - Capital gains from dispositions of QFFP before 2024/06/25"},
        {"55", "Box 55 - Capital gains from dispositions of QFFP after 2024/06/24"},
        {"56", "Box 56 - Capital gains from dispositions of QSBCS before 2024/06/25"},
        {"57", "Box 57 - Capital gains from dispositions of QSBCS after 2024/06/24"},
        {"58", "Box 58 - Insurance segregated fund loss before 2024/06/25"},
        {"59", "Box 59 - Insurance segregated fund loss after 2024/06/24"},
    });
}

int TaxSlipT3::parseXMLData(const TiXmlElement *slip)
{
    // Only the end of the element name is compared, so a prefix before TrustName does not matter.
    // With several matches the last one stays, and a null slip leaves the name unchanged.
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (hasText(c) && !boxNumber(c) && endsWith(name(c), "TrustName"))
            m_trustName = text(c);
    return 0;
}

int TaxSlipT3::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_trustName), QStringLiteral("Trust Name"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT3::copyToSlipData(CTaxData_Form *slip)
{
    // A null form or one of another type is left untouched, and the caller gets 0.
    auto *s = dynamic_cast<TaxData_Slip_T3 *>(slip);
    if (!s)
        return 0;
    s->trustName = cstr(m_trustName);
    TAXSLIP_COPY_BOX(s, 21);
    TAXSLIP_COPY_BOX(s, 23);
    TAXSLIP_COPY_BOX(s, 25);
    TAXSLIP_COPY_BOX(s, 26);
    TAXSLIP_COPY_BOX(s, 30);
    TAXSLIP_COPY_BOX(s, 32);
    TAXSLIP_COPY_BOX(s, 34);
    TAXSLIP_COPY_BOX(s, 39);
    TAXSLIP_COPY_BOX(s, 49);
    TAXSLIP_COPY_BOX(s, 50);
    TAXSLIP_COPY_BOX(s, 51);
    TAXSLIP_COPY_BOX(s, 52);
    TAXSLIP_COPY_BOX(s, 53);
    TAXSLIP_COPY_BOX(s, 54);
    TAXSLIP_COPY_BOX(s, 55);
    TAXSLIP_COPY_BOX(s, 56);
    TAXSLIP_COPY_BOX(s, 57);
    TAXSLIP_COPY_BOX(s, 58);
    TAXSLIP_COPY_BOX(s, 59);
    // Has to come after the copies, so that it runs on the amounts of this download.
    s->CalculateSlip();
    return 1;
}
