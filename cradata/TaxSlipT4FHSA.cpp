/*
 * Labels the boxes of an FHSA slip, picks the issuer name out of the download, and fills the form
 * with that name and the amounts. The name is the only text kept here; the base class supplies the
 * boxes by number when copyToSlipData asks for them.
 */
#include "TaxSlipT4FHSA.h"
#include "HtmlUtil.h"
#include "TaxData_Slip_T4FHSA.h"

using namespace TaxSlipText;

TaxSlipT4FHSA::TaxSlipT4FHSA() : TaxSlip(26)
{
    // Boxes 14, 16 and 61 hold identifiers, not amounts; they have labels here but are not among
    // the boxes copied to the form.
    setBoxLabels({
        {"14", "Box 14 - FHSA Contract Number"},
        {"16", "Box 16 - FHSA Identificatio Number"},
        {"18", "Box 18 - Contribution"},
        {"20", "Box 20 - Qualifying withdrawals"},
        {"22", "Box 22 - Taxable withdrawals"},
        {"24", "Box 24 - FHSA beneficiary distribution received"},
        {"26", "Box 26 - Amount deemed received on FHSA cessation"},
        {"28", "Box 28 - Security for a loan"},
        {"30", "Box 30 - Income tax deducted"},
        {"32", "Box 32 - RRSP transfers in"},
        {"34", "Box 34 - Spousal RRSP transfer in"},
        {"36", "Box 36 - Designated - RRSP/RRIF transfer out"},
        {"38", "Box 38 - Designated - withdrawls"},
        {"61", "Box 61 - Payer Account Number"},
    });
}

int TaxSlipT4FHSA::parseXMLData(const TiXmlElement *slip)
{
    // The end of the element name alone decides, with no test for a box number. The last match
    // that has text is kept.
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (hasText(c) && endsWith(name(c), "IssuerPayerName"))
            m_fhsaIssuerName = text(c);
    return 0;
}

int TaxSlipT4FHSA::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_fhsaIssuerName), QStringLiteral("Name"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT4FHSA::copyToSlipData(CTaxData_Form *slip)
{
    // A null or different form gives 0 and stays unchanged.
    auto *s = dynamic_cast<TaxData_Slip_T4FHSA *>(slip);
    if (!s)
        return 0;
    s->issuerName = cstr(m_fhsaIssuerName);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 22);
    TAXSLIP_COPY_BOX(s, 24);
    TAXSLIP_COPY_BOX(s, 26);
    TAXSLIP_COPY_BOX(s, 28);
    TAXSLIP_COPY_BOX(s, 30);
    TAXSLIP_COPY_BOX(s, 32);
    TAXSLIP_COPY_BOX(s, 34);
    TAXSLIP_COPY_BOX(s, 36);
    TAXSLIP_COPY_BOX(s, 38);
    return 1;
}
