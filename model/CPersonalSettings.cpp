#include "CPersonalSettings.h"
#include "MyDataStream.h"

void CPersonalSettings::setCurrentForm(int side, int type, int id)
{
    m_iSide = side;
    if (side == 1) {
        m_iTypeSpouse = type;
        m_iIdSpouse = id;
    } else {
        m_iTypeTaxpayer = type;
        m_iIdTaxpayer = id;
    }
}

void CPersonalSettings::getCurrentForm(int &side, int &type, int &id) const
{
    side = m_iSide;
    getCurrentFormForSide(side, type, id);
}

void CPersonalSettings::getCurrentFormForSide(int side, int &type, int &id) const
{
    type = side == 1 ? m_iTypeSpouse : m_iTypeTaxpayer;
    id = side == 1 ? m_iIdSpouse : m_iIdTaxpayer;
}

void CPersonalSettings::init()
{
    m_iSide = m_iTypeTaxpayer = m_iTypeSpouse = m_iIdTaxpayer = m_iIdSpouse = 0;
}

bool CPersonalSettings::serialize(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << qint32(m_iSide) << qint32(m_iTypeTaxpayer) << qint32(m_iTypeSpouse)
           << qint32(m_iIdTaxpayer) << qint32(m_iIdSpouse);
        return ar.ok();
    }
    qint32 one = 0, side = 0, t1 = 0, t2 = 0, i1 = 0, i2 = 0;
    ar >> one >> side >> t1 >> t2 >> i1 >> i2;
    if (!ar.ok())
        return false;
    m_iSide = side;
    m_iTypeTaxpayer = t1;
    m_iTypeSpouse = t2;
    m_iIdTaxpayer = i1;
    m_iIdSpouse = i2;
    return true;
}

bool CPersonalSettings::operator==(const CPersonalSettings &o) const
{
    return m_iSide == o.m_iSide && m_iTypeTaxpayer == o.m_iTypeTaxpayer && m_iTypeSpouse == o.m_iTypeSpouse
           && m_iIdTaxpayer == o.m_iIdTaxpayer && m_iIdSpouse == o.m_iIdSpouse;
}
