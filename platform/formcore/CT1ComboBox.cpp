/*
 * Fills a combo box with jurisdictions or with tax forms, keeping the number of each entry as its
 * item data. Callers load one list, which replaces the previous one, and then select and read
 * entries by number rather than by row. The names and forms come from two constant tables below.
 */
#include "CT1ComboBox.h"
#include "TaxEnums.h"
#include <algorithm>

namespace {
// To be folded into the tables: jurisdiction names by code.
const char *const kProvNames[PROV_COUNT] = {
    "",
    "Alberta",
    "British Columbia",
    "Manitoba",
    "New Brunswick",
    "Newfoundland and Labrador",
    "Nova Scotia",
    "Northwest Territories",
    "Nunavut",
    "Ontario",
    "Prince Edward Island",
    "Quebec",
    "Saskatchewan",
    "Yukon",
    "Non-resident",
    "Non-resident T1159 (section 216)",
    "Non-resident electing under section 217",
};

// One row of the form table; type becomes the item data, name and description the visible text.
struct FormEntry
{
    int type;
    int jurisdiction; // 0 federal
    const char *name;
    const char *description;
};

// To be folded into the tables: the forms a preparer adds by hand (the
// name holds the form's number).
const FormEntry kForms[] = {
    {3, 0, "Schedule 2", "Federal amounts transferred from your spouse or common-law partner"},
    {4, 0, "Schedule 3", "Capital gains (or losses)"},
    {6, 0, "Schedule 5", "Amounts for spouse or common-law partner and dependants"},
    {7, 0, "Schedule 7", "RRSP, PRPP and SPP unused contributions, transfers, and HBP or LLP activities"},
    {9, 0, "Schedule 9", "Donations and gifts"},
    {11, 0, "Schedule 11", "Federal tuition, education, and textbook amounts"},
    {12, 0, "T776", "Statement of real estate rentals"},
    {13, 0, "T778", "Child care expenses deduction"},
    {21, 0, "T2042", "Statement of farming activities"},
    {35, 0, "T2209/T2036", "Federal and provincial foreign tax credits"},
    {52, 0, "T1DD", "Direct deposit request"},
    {96, 0, "T183", "Information return for electronic filing of an individual's return"},
    {101, 0, "T1135", "Foreign income verification statement"},
    {118, 0, "T1032", "Joint election to split pension income"},
    {119, 0, "Schedule 6", "Canada workers benefit"},
    {125, 0, "T2125", "Statement of business or professional activities"},
    {131, 0, "T2125 (commission)", "Statement of business or professional activities, commission income"},
    {205, 0, "Schedule 15", "FHSA contributions, transfers and activities"},
};
}

CT1ComboBox::CT1ComboBox(QWidget *parent) : QComboBox(parent)
{
    // Focus comes by Tab or click, not by the mouse wheel.
    setFocusPolicy(Qt::StrongFocus);
    // The width hint follows the 16 characters set below, not the longest entry, so long form
    // descriptions do not stretch the layout.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
}

QString CT1ComboBox::provinceName(int code)
{
    // Guards the table index: PROV_NONE and codes outside the table give a null text.
    if (code <= PROV_NONE || code >= PROV_COUNT)
        return QString();
    return QString::fromUtf8(kProvNames[code]);
}

void CT1ComboBox::LoadProvs()
{
    clear();
    // Counts through the codes, so PROV_AB to PROV_YT must stay consecutive and in the order of
    // kProvNames.
    for (int code = PROV_AB; code <= PROV_YT; ++code)
        addItem(provinceName(code), code);
}

void CT1ComboBox::LoadProvForNonResi()
{
    clear();
    for (int code = PROV_NR; code <= PROV_NR_217; ++code)
        addItem(provinceName(code), code);
}

void CT1ComboBox::LoadTaxForms(unsigned char, std::list<unsigned int> jurisdictions, const QString &filter)
{
    clear();
    const QString f = filter.trimmed();
    for (const FormEntry &e : kForms) {
        // A federal row passes whatever the list holds; another needs its jurisdiction in it.
        if (e.jurisdiction != 0
            && std::find(jurisdictions.begin(), jurisdictions.end(), unsigned(e.jurisdiction)) == jurisdictions.end())
            continue;
        const QString name = QString::fromUtf8(e.name);
        const QString desc = QString::fromUtf8(e.description);
        // An empty filter drops nothing; " t2125 " is trimmed and, ignoring case, keeps types 125
        // and 131.
        if (!f.isEmpty() && !name.contains(f, Qt::CaseInsensitive) && !desc.contains(f, Qt::CaseInsensitive))
            continue;
        addItem(QStringLiteral("%1 - %2").arg(name, desc), e.type);
    }
}

void CT1ComboBox::SetCurSelData(int code)
{
    // findData gives -1 for a code not in the list, which clears the selection; GetCurSelData()
    // then returns 0.
    setCurrentIndex(findData(code));
}

int CT1ComboBox::GetCurSelData() const
{
    const QVariant v = currentData();
    return v.isValid() ? v.toInt() : 0;
}
