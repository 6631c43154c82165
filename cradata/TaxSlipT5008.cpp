/*
 * Reads eleven boxes of a T5008 slip into an array and lists them with the issuer name as HTML.
 * The box numbers, the stored texts and the HTML labels are three arrays tied together by index,
 * so a change to one needs the same change in the others.
 */
#include "TaxSlipT5008.h"
#include "HtmlUtil.h"

using namespace TaxSlipText;

// The numbers are not consecutive: 12 and 14 are absent, so box "15" is at index 2 and its text in
// m_box[2].
const char *const TaxSlipT5008::kOwnBoxes[11] = {"11", "13", "15", "16", "17", "18",
                                                 "19", "20", "21", "22", "23"};

TaxSlipT5008::TaxSlipT5008() : TaxSlip(19) {}

int TaxSlipT5008::parseXMLData(const TiXmlElement *slip)
{
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        const char *box = boxNumber(c);
        if (!box) {
            // Children without a box number go to the overridable handler instead of the array.
            parseNoneBoxTagValue(name(c), text(c));
            continue;
        }
        const std::string b(box);
        for (int i = 0; i < 11; ++i)
            if (b == kOwnBoxes[i])
                m_box[i] = text(c);
    }
    return 0;
}

std::string TaxSlipT5008::ownBox(const char *box) const
{
    // The box argument must not be null, as a std::string is built from it.
    for (int i = 0; i < 11; ++i)
        if (std::string(box) == kOwnBoxes[i])
            return m_box[i];
    return std::string();
}

int TaxSlipT5008::toHtml(CString &out, int)
{
    static const char *const labels[11] = {
        "Box 11 - Recipient Type",
        "Box 13 - Currency Code",
        "Box 15 - Type code of securities",
        "Box 16 - Quantity of securities",
        "Box 17 - Identification of securities",
        "Box 18 - CUSIP/ISIN number",
        "Box 19 - Security Face Value Amount",
        "Box 20 - Security Book Value Amount",
        "Box 21 - Security Settlement Amount",
        "Box 22 - Type code of securities received on settlement",
        "Box 23 - Quantify of securities received on settlement",
    };
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_issuerName), QStringLiteral("Issuer Name"));
    for (int i = 0; i < 11; ++i)
        toHtmlOneLineItem(out, cstr(m_box[i]), QString::fromLatin1(labels[i]));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT5008::copyToSlipData(CTaxData_Form *)
{
    // Always 0, as nothing is copied; the auto-fill sets T5008 slips aside before its copy step.
    return 0;
}
