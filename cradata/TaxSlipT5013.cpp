/*
 * Labels the boxes of a T5013 slip, picks out its payer, and copies the payer and box 5 to the
 * return's record. It does not override parseXMLData, only the handler for tags without a box
 * number.
 */
#include "TaxSlipT5013.h"
#include "HtmlUtil.h"
#include "TaxData_Slip_T5013.h"

using namespace TaxSlipText;

TaxSlipT5013::TaxSlipT5013() : TaxSlip(13)
{
    setBoxLabels({
        {"5", "Box 5 - Percentage of business (%)"},
        {"10", "Box 10 - Total limited partner's business income (loss)"},
        {"20", "Box 20 - Total business income (loss)"},
        {"30", "Box 30 - Total capital gains (loss)"},
        {"40", "Box 40 - Capital cost allowance"},
    });
}

void TaxSlipT5013::parseNoneBoxTagValue(const std::string &name, const std::string &text)
{
    // The partnership is the payer; the slip has no issuer name.
    if (endsWith(name, "PayerName"))
        m_payerName = text;
}

int TaxSlipT5013::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_payerName), QStringLiteral("Payer"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT5013::copyToSlipData(CTaxData_Form *slip)
{
    // Null or another record type gives 0 and no change.
    auto *s = dynamic_cast<TaxData_Slip_T5013 *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    TAXSLIP_COPY_BOX(s, 5);
    return 1;
}
