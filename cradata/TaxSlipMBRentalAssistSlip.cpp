/*
 * Takes the payer and the benefit amount from the slip element by the ends of the child names,
 * since neither is looked up by box number. Both stay text for the report, and copyToSlipData
 * converts the amount. parseXMLData has to run before the other two, which work from the members
 * it fills.
 */
#include "TaxSlipMBRentalAssistSlip.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TaxData_Slip_MBShelterAssist.h"

using namespace TaxSlipText;

TaxSlipMBRentalAssistSlip::TaxSlipMBRentalAssistSlip() : TaxSlip(21) {}

int TaxSlipMBRentalAssistSlip::parseXMLData(const TiXmlElement *slip)
{
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        const std::string n = name(c);
        if (endsWith(n, "PayerName"))
            m_payerName = text(c);
        else if (endsWith(n, "ManitobaShelterBenefitAmount"))
            m_benefitAmount = text(c);
    }
    return 0;
}

int TaxSlipMBRentalAssistSlip::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_payerName), QStringLiteral("Payer Name"));
    toHtmlOneLineItem(out, cstr(m_benefitAmount), QStringLiteral("Allowance Amount"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipMBRentalAssistSlip::copyToSlipData(CTaxData_Form *slip)
{
    // The cast gives null for a null pointer as well as for another slip class, so either one
    // returns 0 with nothing written.
    auto *s = dynamic_cast<TaxData_Slip_MBShelterAssist *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    s->allowance = myStringToDouble(m_benefitAmount);
    return 1;
}
