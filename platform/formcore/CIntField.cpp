#include "CIntField.h"
#include "MyDataStream.h"

bool CIntField::fromVariant(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) {
        m_val = 0;
        return true;
    }
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok)
        return false;
    m_val = i;
    return true;
}

void CIntField::copyFieldFrom(const CBaseField &o)
{
    if (o.kind() == FK_Int)
        *this = static_cast<const CIntField &>(o);
}

bool CIntField::sameAs(const CBaseField &o) const
{
    return o.kind() == FK_Int && static_cast<const CIntField &>(o).m_val == m_val
           && o.attributes() == m_attr;
}

void CIntField::writeValue(MyDataStream &ar) const { ar << qint32(m_val); }
void CIntField::readValue(MyDataStream &ar)
{
    qint32 v = 0;
    ar >> v;
    m_val = v;
}
