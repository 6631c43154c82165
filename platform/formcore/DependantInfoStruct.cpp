#include "DependantInfoStruct.h"
#include "NumberUtil.h"
#include "MyDataStream.h"

QDate DependantEntry::birthDate() const
{
    if (m_llBirthDate <= 0)
        return QDate();
    return QDate(int(m_llBirthDate / 10000), int(m_llBirthDate / 100 % 100), int(m_llBirthDate % 100));
}

int DependantEntry::ageAt(int taxYear) const
{
    // The date's own validity test, without building the date (the counts
    // below ask for every entry's age at every calculation).
    if (m_llBirthDate <= 0)
        return -1;
    const int y = int(m_llBirthDate / 10000);
    return QDate::isValid(y, int(m_llBirthDate / 100 % 100), int(m_llBirthDate % 100)) ? taxYear - y : -1;
}

bool DependantEntry::operator==(const DependantEntry &o) const
{
    return m_szFirstName == o.m_szFirstName && m_szLastName == o.m_szLastName
           && m_llBirthDate == o.m_llBirthDate && m_llSIN == o.m_llSIN
           && m_iRelationship == o.m_iRelationship && m_iInfirm == o.m_iInfirm
           && m_strText1 == o.m_strText1 && m_strText2 == o.m_strText2
           && qAbs(m_dNetIncome - o.m_dNetIncome) < 0.0005;
}

void DependantInfoStruct::clear()
{
    for (auto &d : m_deps)
        d = DependantEntry();
}

int DependantInfoStruct::usedCount() const
{
    int n = 0;
    for (const auto &d : m_deps)
        n += d.isUsed() ? 1 : 0;
    return n;
}

int DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int minAge) const
{
    int n = 0;
    for (const auto &d : m_deps) {
        if (!d.isUsed() || !d.m_iInfirm)
            continue;
        const int age = d.ageAt(kTaxYear);
        if (minAge < 0 || age >= minAge)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const
{
    int n = 0;
    for (const auto &d : m_deps) {
        const int age = d.ageAt(kTaxYear);
        if (d.isUsed() && d.isChild() && age >= fromAge && age <= toAge)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetInfirmDependentNumberUnderAge18() const
{
    int n = 0;
    for (const auto &d : m_deps) {
        const int age = d.ageAt(kTaxYear);
        if (d.isUsed() && d.m_iInfirm && age >= 0 && age < 18)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepNumberBetweenAges(int fromAge, int toAge) const
{
    int n = 0;
    for (const auto &d : m_deps) {
        const int age = d.ageAt(kTaxYear);
        if (d.isUsed() && age >= fromAge && age <= toAge)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepChildrenNumberForLine305() const
{
    return GetDepChildrenNumberBetweenAges(0, 17);
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const
{
    int n = 0;
    for (const auto &d : m_deps) {
        const int age = d.ageAt(kTaxYear);
        if (d.isUsed() && d.isChild() && age >= fromAge && age <= toAge && (d.m_iInfirm != 0) == infirm)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepNumberBornAfter(int year) const
{
    int n = 0;
    for (const auto &d : m_deps) {
        const QDate b = d.birthDate();
        if (d.isUsed() && b.isValid() && b.year() > year)
            ++n;
    }
    return n;
}

bool DependantInfoStruct::operator==(const DependantInfoStruct &o) const
{
    for (int i = 0; i < kCount; ++i)
        if (!(m_deps[i] == o.m_deps[i]))
            return false;
    return true;
}

bool DependantInfoStruct::serilize(MyDataStream &ar, int)
{
    if (ar.IsStoring()) {
        ar << qint32(kCount);
        for (const auto &d : m_deps)
            ar << QString(d.m_szFirstName) << QString(d.m_szLastName) << d.m_llBirthDate << d.m_llSIN
               << qint32(d.m_iRelationship) << qint32(d.m_iInfirm) << QString(d.m_strText1)
               << QString(d.m_strText2) << d.m_dNetIncome;
        return ar.ok();
    }
    clear();
    qint32 n = 0;
    if (!ar.readCount(n, 48))
        return false;
    for (qint32 i = 0; i < n; ++i) {
        DependantEntry d;
        QString f, l, t1, t2;
        qint32 rel = 0, inf = 0;
        ar >> f >> l >> d.m_llBirthDate >> d.m_llSIN >> rel >> inf >> t1 >> t2 >> d.m_dNetIncome;
        if (ar.ok() && !isAmountInRange(d.m_dNetIncome))
            ar.setCorrupt();
        if (!ar.ok())
            return false;
        d.m_szFirstName = f;
        d.m_szLastName = l;
        d.m_iRelationship = rel;
        d.m_iInfirm = inf;
        d.m_strText1 = t1;
        d.m_strText2 = t2;
        if (i < kCount)
            m_deps[i] = d;
    }
    return true;
}
