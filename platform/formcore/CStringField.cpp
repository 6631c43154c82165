/*
 * Copies, compares and streams a text field, checking kind() before each downcast: another kind is
 * ignored by a copy and counts as different in a comparison.
 */
#include "CStringField.h"
#include "MyDataStream.h"

void CStringField::copyFieldFrom(const CBaseField &o)
{
    if (o.kind() == FK_String)
        *this = static_cast<const CStringField &>(o);
}

bool CStringField::sameAs(const CBaseField &o) const
{
    return o.kind() == FK_String && static_cast<const CStringField &>(o).m_val == m_val
           && o.attributes() == m_attr;
}

void CStringField::writeValue(MyDataStream &ar) const { ar << QString(m_val); }
void CStringField::readValue(MyDataStream &ar)
{
    QString s;
    ar >> s;
    m_val = s;
}
