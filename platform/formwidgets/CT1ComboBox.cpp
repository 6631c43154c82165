/*
 * Fills a combo box whose items show a name and carry a number as item data. Each Load method
 * clears the list first, so calls replace rather than add. Selection is set and read by the
 * carried number, not by the row.
 */
#include "CT1ComboBox.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include <algorithm>

CT1ComboBox::CT1ComboBox(QWidget *parent) : QComboBox(parent)
{
    // Strong focus leaves out the wheel, so scrolling over the box does not give it the focus.
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
}

QString CT1ComboBox::provinceName(int code)
{
    return QString::fromUtf8(getProvName(code));
}

void CT1ComboBox::LoadProvs()
{
    clear();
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
    for (int type = 1; type <= FORM_MAX; ++type) {
        const FormInfoRecord *info = getFormInfo(type);
        // Placeholders (no description file) and expired forms are never offered.
        if (!info || !*info->descFile || IsFormExpired(type, 0))
            continue;
        // With jurisdictions {2}, a form of 0 or 2 passes and one of 5 is skipped.
        const unsigned int prov = unsigned(getFormProv(type));
        if (prov != 0 && std::find(jurisdictions.begin(), jurisdictions.end(), prov) == jurisdictions.end())
            continue;
        const QString name = QString::fromUtf8(info->shortName);
        const QString desc = QString::fromUtf8(info->longName);
        if (!f.isEmpty() && !name.contains(f, Qt::CaseInsensitive) && !desc.contains(f, Qt::CaseInsensitive))
            continue;
        addItem(desc, type);
    }
}

void CT1ComboBox::SetCurSelData(int code)
{
    // findData returns -1 for a code no item carries, and index -1 clears the selection, after
    // which GetCurSelData returns 0.
    setCurrentIndex(findData(code));
}

int CT1ComboBox::GetCurSelData() const
{
    const QVariant v = currentData();
    return v.isValid() ? v.toInt() : 0;
}
