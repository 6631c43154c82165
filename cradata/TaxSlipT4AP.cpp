/*
 * Keeps boxes 13 to 23 of a T4A(P) slip in one array of texts, indexed by box number less 13.
 * Parsing, the HTML and the copy all rely on that offset, so a change to it must be made in each
 * of them. The texts become numbers only on the way into the form.
 */
#include "TaxSlipT4AP.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TaxData_Slip_T4AP.h"

using namespace TaxSlipText;

TaxSlipT4AP::TaxSlipT4AP() : TaxSlip(3) {}

int TaxSlipT4AP::parseXMLData(const TiXmlElement *slip)
{
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        const char *box = boxNumber(c);
        if (!hasText(c) || !box)
            continue;
        const std::string b(box);
        // Box 22 matches at i = 9, since 13 + 9 = 22, and its text goes to m_box[9]. Boxes outside
        // 13 to 23 match nothing and are ignored.
        for (int i = 0; i < 11; ++i)
            if (b == std::to_string(13 + i))
                m_box[i] = text(c);
    }
    return 0;
}

int TaxSlipT4AP::toHtml(CString &out, int)
{
    // The order must be that of m_box, because one index picks both the text and its label.
    static const char *const labels[11] = {
        "Box 13 - Effective Date",
        "Box 14 - Retirement Benefit Amount",
        "Box 15 - Survivor Benefit Amount",
        "Box 16 - Disability Benefit Amount",
        "Box 17 - Child Benefit Amount",
        "Box 18 - Death Benefit Amount",
        "Box 19 - Post-retirement Benefit Amount",
        "Box 20 - Taxable Benefit Amount",
        "Box 21 - Number of Disability Month",
        "Box 22 - Income Tax Deducted",
        "Box 23 - Number of Retirement Month",
    };
    out += QLatin1String("<h4>");
    for (int i = 0; i < 11; ++i)
        toHtmlOneLineItem(out, cstr(m_box[i]), QString::fromLatin1(labels[i]));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT4AP::copyToSlipData(CTaxData_Form *slip)
{
    // Null or a form of another type is turned away with 0 before any field is written.
    auto *s = dynamic_cast<TaxData_Slip_T4AP *>(slip);
    if (!s)
        return 0;
    // m_box[0] is box 13, the effective date, which the slip does not hold.
    s->box14 = myStringToDouble(m_box[1]);
    s->box15 = myStringToDouble(m_box[2]);
    s->box16 = myStringToDouble(m_box[3]);
    s->box17 = myStringToDouble(m_box[4]);
    s->box18 = myStringToDouble(m_box[5]);
    s->box19 = myStringToDouble(m_box[6]);
    s->box20 = myStringToDouble(m_box[7]);
    s->box21 = myStringToDouble(m_box[8]);
    s->box22 = myStringToDouble(m_box[9]);
    s->box23 = myStringToDouble(m_box[10]);
    return 1;
}
