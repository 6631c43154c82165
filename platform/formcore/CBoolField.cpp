#include "CBoolField.h"
#include "MyDataStream.h"

bool CBoolField::fromVariant(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == "1" || s == "true" || s == "yes" || s == "y") { m_val = true; return true; }
        if (s.isEmpty() || s == "0" || s == "false" || s == "no" || s == "n") { m_val = false; return true; }
        return false;
    }
    m_val = v.toBool();
    return true;
}

void CBoolField::copyFieldFrom(const CBaseField &o)
{
    if (o.kind() == FK_Bool)
        *this = static_cast<const CBoolField &>(o);
}

bool CBoolField::sameAs(const CBaseField &o) const
{
    return o.kind() == FK_Bool && static_cast<const CBoolField &>(o).m_val == m_val
           && o.attributes() == m_attr;
}

void CBoolField::writeValue(MyDataStream &ar) const { ar << m_val; }
void CBoolField::readValue(MyDataStream &ar) { ar >> m_val; }
