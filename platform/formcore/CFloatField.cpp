#include "CFloatField.h"
#include "MyDataStream.h"
#include <cmath>

bool CFloatField::fromVariant(const QVariant &v)
{
    double d = 0;
    bool ok = false;
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        s.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
        if (s.isEmpty()) {
            m_val = 0;
            return true;
        }
        d = s.toDouble(&ok);
    } else {
        d = v.toDouble(&ok);
    }
    if (!ok || !isAmountInRange(d))
        return false;
    m_val = d;
    return true;
}

QString CFloatField::toText() const
{
    return QString::number(m_val, 'f', 2);
}

void CFloatField::copyFieldFrom(const CBaseField &o)
{
    if (o.kind() == FK_Float)
        *this = static_cast<const CFloatField &>(o);
}

bool CFloatField::sameAs(const CBaseField &o) const
{
    if (o.kind() != FK_Float)
        return false;
    const auto &f = static_cast<const CFloatField &>(o);
    return std::fabs(m_val - f.m_val) < 0.0005 && m_attr == f.m_attr;
}

void CFloatField::writeValue(MyDataStream &ar) const { ar << m_val; }
void CFloatField::readValue(MyDataStream &ar)
{
    double v = 0;
    ar >> v;
    // Not an amount at all: the record is damaged, not merely zero.
    if (ar.ok() && !isAmountInRange(v)) {
        ar.setCorrupt();
        v = 0;
    }
    m_val = v;
}
