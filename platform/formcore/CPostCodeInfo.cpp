/*
 * Maps the start of a Canadian postal code to a jurisdiction code through one shared object
 * without state. The UTF-8 overload converts its text and hands it to the QString one, which skips
 * blanks, checks the letter-digit-letter shape and then picks by the first letter.
 */
#include "CPostCodeInfo.h"

CPostCodeInfo *CPostCodeInfo::GetInstance()
{
    static CPostCodeInfo s_instance;
    return &s_instance;
}

ENUMTYPE_PROVINCE CPostCodeInfo::ProvFromPostCode(const char *postCode) const
{
    if (!postCode)
        return PROV_NONE;
    return ProvFromPostCode(QString::fromUtf8(postCode));
}

ENUMTYPE_PROVINCE CPostCodeInfo::ProvFromPostCode(const QString &postCode) const
{
    int start = 0;
    while (start < postCode.size() && postCode.at(start).isSpace())
        ++start;
    if (postCode.size() - start < 3)
        return PROV_NONE;
    // Traced: " x0a 1B2" gives start 1, then X, 0, A and so PROV_NU; "X1A" gives PROV_NT.
    const QChar c0 = postCode.at(start).toUpper();
    const QChar c1 = postCode.at(start + 1);
    const QChar c2 = postCode.at(start + 2).toUpper();
    if (c0.unicode() > 0x7f || c2.unicode() > 0x7f || c1 < QLatin1Char('0') || c1 > QLatin1Char('9')
        || c2 < QLatin1Char('A') || c2 > QLatin1Char('Z'))
        return PROV_NONE;

    switch (c0.toLatin1()) {
    case 'A': return PROV_NL;
    case 'B': return PROV_NS;
    case 'C': return PROV_PE;
    case 'E': return PROV_NB;
    case 'G':
    case 'H':
    case 'J': return PROV_QC;
    case 'K':
    case 'L':
    case 'M':
    case 'N':
    case 'P': return PROV_ON;
    case 'R': return PROV_MB;
    case 'S': return PROV_SK;
    case 'T': return PROV_AB;
    case 'V': return PROV_BC;
    case 'X':
        // X0A, X0B and X0C are Nunavut; the rest of X the Northwest Territories.
        if (c1 == QLatin1Char('0') && (c2 == QLatin1Char('A') || c2 == QLatin1Char('B') || c2 == QLatin1Char('C')))
            return PROV_NU;
        return PROV_NT;
    case 'Y': return PROV_YT;
    // First letters without a case above, such as D or W, pass the shape check and end here.
    default: return PROV_NONE;
    }
}
