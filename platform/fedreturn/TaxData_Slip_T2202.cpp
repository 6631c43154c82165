/*
 * Gives indexed access to the four sessions of a tuition slip, whose boxes are separate members
 * rather than an array. The three session getters pass their members in session order to
 * sessionField, which picks one by index. The display name comes from box10, which can hold
 * several lines.
 */
#include "TaxData_Slip_T2202.h"
#include "FieldTable.h"

TaxData_Slip_T2202::TaxData_Slip_T2202() : CSlipDataBase(25)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T2202_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&box10);
}

namespace {
// T is deduced from the arguments, so the const getters can pass pointers to const members. An
// index outside 0 to 3 gives nullptr, which the getters turn into 0.0.
template <typename T>
T *sessionField(T *s1, T *s2, T *s3, T *s4, int k)
{
    switch (k) {
    case 0: return s1;
    case 1: return s2;
    case 2: return s3;
    case 3: return s4;
    default: return nullptr;
    }
}
} // namespace

double TaxData_Slip_T2202::sessionPartTimeMonths(int k) const
{
    const CFloatField *f = sessionField(&s1box21, &s2box21, &s3box21, &s4box21, k);
    return f ? f->value() : 0.0;
}

double TaxData_Slip_T2202::sessionFullTimeMonths(int k) const
{
    const CFloatField *f = sessionField(&s1box22, &s2box22, &s3box22, &s4box22, k);
    return f ? f->value() : 0.0;
}

double TaxData_Slip_T2202::sessionFees(int k) const
{
    const CFloatField *f = sessionField(&s1box23, &s2box23, &s3box23, &s4box23, k);
    return f ? f->value() : 0.0;
}

// The institution's name: the first line of box 10.
void TaxData_Slip_T2202::GetDisplayName(CString &out)
{
    out = box10.value().section(QLatin1Char('\n'), 0, 0).trimmed();
}

void TaxData_Slip_T2202::FillTestValues()
{
    CSlipDataBase::FillTestValues();
    box10 = "Collège Nordique\n12 rue des Érables";
    CStringField *from[] = {&s1box19, &s2box19, &s3box19, &s4box19};
    CStringField *to[] = {&s1box20, &s2box20, &s3box20, &s4box20};
    CFloatField *part[] = {&s1box21, &s2box21, &s3box21, &s4box21};
    CFloatField *full[] = {&s1box22, &s2box22, &s3box22, &s4box22};
    // Each session spans three months: k = 0 gives 2024/01 to 2024/03 and k = 3 gives 2024/10 to
    // 2024/12. Even indexes are part-time, odd ones full-time.
    for (int k = 0; k < kSessions; ++k) {
        *from[k] = QStringLiteral("2024/%1").arg(k * 3 + 1, 2, 10, QLatin1Char('0'));
        *to[k] = QStringLiteral("2024/%1").arg(k * 3 + 3, 2, 10, QLatin1Char('0'));
        *part[k] = k % 2 ? 0.0 : 3.0;
        *full[k] = k % 2 ? 3.0 : 0.0;
    }
}
