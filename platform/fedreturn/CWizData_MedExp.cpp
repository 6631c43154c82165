#include "CWizData_MedExp.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {
const char *sectionName(int i)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int k = 1; k <= CWizData_MedExp::kCount; ++k)
            v.push_back("Dependant " + std::to_string(k));
        return v;
    }();
    return names[size_t(i)].c_str();
}

const char *const kMedTails[CWizData_MedExp::kAmounts] = {"Med1", "Med2", "Med3", "Med4", "Med5"};
const char *kMedLabels[CWizData_MedExp::kAmounts] = {
    "Prescriptions and pharmacy", "Dental and vision care", "Attendant or nursing care",
    "Medical devices and equipment", "Other medical expenses"};
} // namespace

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(FROM_WIZARD, 4)
{
    registerFields([this](FieldTable &ft) {
        CWIZDATA_MEDEXP_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        for (int i = 0; i < kCount; ++i) {
            DepEntry &e = m_deps[i];
            ft.section(sectionName(i));
            // role names "dep01Name", "dep01Med1" ...
            ft.add(e.name, ft.indexedName("dep", i + 1, "Name"), "", "Name", FD_Calculated);
            ft.add(e.value1, ft.indexedName("dep", i + 1, "Value1"), "", "Date of birth (YYYYMMDD)", FD_Calculated);
            ft.add(e.int1, ft.indexedName("dep", i + 1, "Int1"), "", "Relationship", FD_Calculated);
            for (int m = 0; m < kAmounts; ++m)
                ft.add(e.med[m], ft.indexedName("dep", i + 1, kMedTails[m]), "", kMedLabels[m]);
        }
    });
}

qint64 CWizData_MedExp::value64(int i) const
{
    bool ok = false;
    const qint64 v = m_deps[i].value1.value().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void CWizData_MedExp::setValue64(int i, qint64 v)
{
    m_deps[i].value1 = v == 0 ? QString() : QString::number(v);
}

void CWizData_MedExp::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    selfFirstName = "Marie-Ève";
    selfLastName = "Gagnon";
    selfBirthDate = QDate(1960, 5, 17);
    spouseFirstName = "Luc";
    spouseLastName = "Gagnon";
    spouseBirthDate = QDate(1958, 11, 2);
    t1Answer = 12;
    t1Amount3 = 41250.0;
    zeroAmount = 0.0;
    for (int i = 0; i < kCount; ++i) {
        m_deps[i].name = QStringLiteral("Dependant %1").arg(i + 1);
        setValue64(i, 20100101 + qint64(i) * 10000);
        m_deps[i].int1 = 1;
    }
}
