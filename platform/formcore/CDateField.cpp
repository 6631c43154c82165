#include "CDateField.h"
#include "CClock.h"
#include "MyDataStream.h"

void CDateField::setCurTime()
{
    m_val = CClock::today();
}

bool CDateField::fromVariant(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate) {
        m_val = v.toDate();
        return true;
    }
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) {
        m_val = QDate();
        return true;
    }
    const QDate d = QDate::fromString(s, Qt::ISODate);
    if (!d.isValid())
        return false;
    m_val = d;
    return true;
}

void CDateField::copyFieldFrom(const CBaseField &o)
{
    if (o.kind() == FK_Date)
        *this = static_cast<const CDateField &>(o);
}

bool CDateField::sameAs(const CBaseField &o) const
{
    return o.kind() == FK_Date && static_cast<const CDateField &>(o).m_val == m_val
           && o.attributes() == m_attr;
}

// Stored as the Julian day number; 0 for an empty date.
void CDateField::writeValue(MyDataStream &ar) const
{
    ar << qint64(m_val.isValid() ? m_val.toJulianDay() : 0);
}

void CDateField::readValue(MyDataStream &ar)
{
    qint64 jd = 0;
    ar >> jd;
    m_val = jd > 0 ? QDate::fromJulianDay(jd) : QDate();
}
