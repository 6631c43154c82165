/*
 * Picks the receipt's fields out of the slip element by the ends of the child names and prints
 * them as one heading block. The values, amounts included, stay downloaded text from reading to
 * report. parseXMLData has to come first, since a field that is still empty gets no line.
 */
#include "TaxSlipRRSPReceipt.h"
#include "HtmlUtil.h"

using namespace TaxSlipText;

TaxSlipRRSPReceipt::TaxSlipRRSPReceipt() : TaxSlip(20) {}

int TaxSlipRRSPReceipt::parseXMLData(const TiXmlElement *slip)
{
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        const std::string n = name(c);
        const std::string t = text(c);
        // Unlike the base class's m_issuerName, this copy is taken whether or not the child has a
        // box number.
        if (endsWith(n, "IssuerName"))
            m_receiptIssuerName = t;
        else if (endsWith(n, "RRSPNumber"))
            m_rrspNumber = t;
        else if (endsWith(n, "RRSPContractNumber"))
            m_contractNumber = t;
        else if (endsWith(n, "RRSPSpouseContributionIndicator"))
            m_spouseContributionIndicator = t;
        else if (endsWith(n, "PriorYearRRSPContributionAmount"))
            m_priorYearContribution = t;
        else if (endsWith(n, "CurrentYearRRSPContributionAmount"))
            m_currentYearContribution = t;
    }
    return 0;
}

int TaxSlipRRSPReceipt::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_receiptIssuerName), QStringLiteral("Issuer Name"));
    toHtmlOneLineItem(out, cstr(m_rrspNumber), QStringLiteral("RRSP Number"));
    toHtmlOneLineItem(out, cstr(m_contractNumber), QStringLiteral("RRSP Contract Number"));
    // The last argument suppresses the value "0", so the line appears for an indicator of "1" but
    // not for "0".
    toHtmlOneLineItem(out, cstr(m_spouseContributionIndicator), QStringLiteral("Spouse RRSP Contribution Indicator"),
                      QStringLiteral("0"));
    toHtmlOneLineItem(out, cstr(m_priorYearContribution), QStringLiteral("Prior Year RRSP Contribution Amount"));
    toHtmlOneLineItem(out, cstr(m_currentYearContribution), QStringLiteral("Current Year RRSP Contribution Amount"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipRRSPReceipt::copyToSlipData(CTaxData_Form *)
{
    return 0;
}
