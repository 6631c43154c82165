/*
 * Reads the payer name from a T5 slip's XML, shows it as HTML and copies the slip into the
 * return's own T5 record. The box labels are registered once in the constructor; the class's own
 * parsing keeps only the payer, and the box figures reach the return through the copy step.
 */
#include "TaxSlipT5.h"
#include "HtmlUtil.h"
#include "TaxData_Slip_T5.h"

using namespace TaxSlipText;

TaxSlipT5::TaxSlipT5() : TaxSlip(8)
{
    setBoxLabels({
        {"10", "Box 10 - Actual Amount of Dividends Other Than Eligible Dividends"},
        {"11", "Box 11 - Taxable Amount of Dividends Other Than Eligible Dividends"},
        {"12", "Box 12 - Dividend tax credit for Dividends other than eligible dividends"},
        {"13", "Box 13 - Canadian Interest Amount"},
        {"14", "Box 14 - Other income from Canadian sources"},
        {"15", "Box 15 - Foreign income"},
        {"16", "Box 16 - Foreign income tax paid"},
        {"17", "Box 17 - Royalties from Canadian sources"},
        {"18", "Box 18 - Capital Gains dividends Amount"},
        {"24", "Box 24 - Actual Amount of Eligible Dividends"},
        {"25", "Box 25 - Taxable Amount of Eligible Dividends"},
        {"26", "Box 26 - Dividend tax credit for eligible dividends"},
        {"27", "Box 27 - Currency"},
        {"34", "Box 34 - Capital gains dividends before 2024/06/25"},
    });
}

int TaxSlipT5::parseXMLData(const TiXmlElement *slip)
{
    // A null slip gives an empty loop. Numbered boxes are passed over, and the name is matched by
    // its ending, so a prefix does not matter; if several children match, the last one wins.
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (hasText(c) && !boxNumber(c) && endsWith(name(c), "PayerName"))
            m_payerName = text(c);
    return 0;
}

int TaxSlipT5::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_payerName), QStringLiteral("Payer:"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT5::copyToSlipData(CTaxData_Form *slip)
{
    // A record of another type, or null, is left untouched and answered with 0.
    auto *s = dynamic_cast<TaxData_Slip_T5 *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    TAXSLIP_COPY_BOX(s, 10);
    TAXSLIP_COPY_BOX(s, 11);
    TAXSLIP_COPY_BOX(s, 12);
    TAXSLIP_COPY_BOX(s, 13);
    TAXSLIP_COPY_BOX(s, 14);
    TAXSLIP_COPY_BOX(s, 15);
    TAXSLIP_COPY_BOX(s, 16);
    TAXSLIP_COPY_BOX(s, 17);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 24);
    TAXSLIP_COPY_BOX(s, 25);
    TAXSLIP_COPY_BOX(s, 26);
    TAXSLIP_COPY_BOX(s, 34);
    // Runs last, so that the calculation sees the copied boxes.
    s->CalculateSlip();
    return 1;
}
