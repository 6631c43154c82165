#include "CWizData_Dependant.h"
#include "DependantInfoStruct.h"
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {
const char *sectionName(int i)
{
    static std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int k = 1; k <= CWizData_Dependant::kCount; ++k)
            v.push_back("Dependant " + std::to_string(k));
        return v;
    }();
    return names[size_t(i)].c_str();
}
} // namespace

CWizData_Dependant::CWizData_Dependant() : CTaxData_Form(FROM_WIZARD, 3)
{
    registerFields([this](FieldTable &ft) {
        for (int i = 0; i < kCount; ++i) {
            Entry &e = m_deps[i];
            ft.section(sectionName(i));
            // role names "dep01FirstName" ...
            auto role = [&ft, i](const char *part) { return ft.indexedName("dep", i + 1, part); };
            ft.add(e.firstName, role("FirstName"), "", "First name");
            ft.add(e.lastName, role("LastName"), "", "Last name");
            ft.add(e.value1, role("Value1"), "", "Date of birth (YYYYMMDD)");
            ft.add(e.value2, role("Value2"), "", "Social insurance number");
            ft.add(e.int1, role("Int1"), "", "Relationship", FD_Choice(FC_Relationship));
            ft.add(e.int2, role("Int2"), "", "Has an impairment in physical or mental functions", FD_Choice(FC_Check));
            ft.add(e.text1, role("Text1"), "", "Relationship as written");
            ft.add(e.text2, role("Text2"), "", "Address, when not yours");
            ft.add(e.amount, role("Amount"), "", "Net income (whole dollars)");
        }
    });
}

QString CWizData_Dependant::cutUtf8(const QString &s, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    if (s.toUtf8().size() <= maxBytes)
        return s;
    QString out;
    int bytes = 0;
    for (int i = 0; i < s.size();) {
        // One code point: a surrogate pair counts as one character of 4 bytes.
        const int len = (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const int b = int(s.mid(i, len).toUtf8().size());
        if (bytes + b > maxBytes)
            break;
        out += s.mid(i, len);
        bytes += b;
        i += len;
    }
    return out;
}

qint64 CWizData_Dependant::value64(int i, int which) const
{
    const CStringField &f = which == 2 ? m_deps[i].value2 : m_deps[i].value1;
    bool ok = false;
    const qint64 v = f.value().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void CWizData_Dependant::setValue64(int i, int which, qint64 v)
{
    CStringField &f = which == 2 ? m_deps[i].value2 : m_deps[i].value1;
    f = v == 0 ? QString() : QString::number(v);
}

void CWizData_Dependant::setNames(int i, const QString &first, const QString &last)
{
    m_deps[i].firstName = cutUtf8(first, kNameBytes);
    m_deps[i].lastName = cutUtf8(last, kNameBytes);
}

void CWizData_Dependant::setAmount(int i, double v)
{
    double t = std::trunc(v);
    if (!std::isfinite(t))
        t = 0;
    t = qBound(double(std::numeric_limits<int>::min()), t, double(std::numeric_limits<int>::max()));
    m_deps[i].amount = int(t);
}

void CWizData_Dependant::fillFrom(const DependantInfoStruct &deps)
{
    for (int i = 0; i < kCount; ++i) {
        const DependantEntry &d = deps.at(i);
        Entry &e = m_deps[i];
        setNames(i, d.m_szFirstName, d.m_szLastName);
        setValue64(i, 1, d.m_llBirthDate);
        setValue64(i, 2, d.m_llSIN);
        e.int1 = d.m_iRelationship;
        e.int2 = d.m_iInfirm;
        e.text1 = QString(d.m_strText1);
        e.text2 = QString(d.m_strText2);
        setAmount(i, d.m_dNetIncome);
    }
}

void CWizData_Dependant::storeInto(DependantInfoStruct &deps) const
{
    for (int i = 0; i < kCount; ++i) {
        const Entry &e = m_deps[i];
        DependantEntry &d = deps.at(i);
        d.m_szFirstName = cutUtf8(e.firstName.value(), kNameBytes);
        d.m_szLastName = cutUtf8(e.lastName.value(), kNameBytes);
        d.m_llBirthDate = value64(i, 1);
        d.m_llSIN = value64(i, 2);
        d.m_iRelationship = e.int1;
        d.m_iInfirm = e.int2;
        d.m_strText1 = e.text1.value();
        d.m_strText2 = e.text2.value();
        d.m_dNetIncome = double(int(e.amount));
    }
}

void CWizData_Dependant::FillTestValues()
{
    static const char *first[] = {"Amélie", "Noah", "Zoë", "Liam"};
    for (int i = 0; i < kCount; ++i) {
        Entry &e = m_deps[i];
        setNames(i, QString::fromUtf8(first[i % 4]), QStringLiteral("Tremblay"));
        setValue64(i, 1, 20100101 + qint64(i) * 10000);
        setValue64(i, 2, 46454286 + qint64(i));
        e.int1 = 1 + i % 4;
        e.int2 = i % 2;
        e.text1 = QStringLiteral("child");
        e.text2 = QString();
        e.amount = 1000 * i;
    }
}
