/*
 * Stamps a new result with its time and recognises "184" codes.
 */
#include "SoapFilingResult.h"

#include "DateUtil.h"

SoapFilingResult::SoapFilingResult(int kind) : m_iKind(kind), m_strTime(GetCurTime(0)) {}

bool SoapFilingResult::isError184() const
{
    return m_strResultCode.startsWith(QStringLiteral("184"));
}
