#pragma once
// Wizard record 3, the family's dependants as the wizard shows them: per each
// of 12 dependants the first and last name (each at most 79 bytes of UTF-8),
// two 64-bit values, two ints, two texts and one amount in whole dollars.
#include "CTaxData_Form.h"
#include "FieldTable.h"

struct DependantInfoStruct;

class CWizData_Dependant : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kCount = 12;
    static constexpr int kNameBytes = 79;

    struct Entry
    {
        CStringField firstName;
        CStringField lastName;
        CStringField value1; // first 64-bit value, as decimal digits
        CStringField value2; // second 64-bit value, as decimal digits
        CIntField int1;
        CIntField int2;
        CStringField text1;
        CStringField text2;
        CIntField amount; // whole dollars
    };

    CWizData_Dependant();

    Entry &entry(int i) { return m_deps[i]; }
    const Entry &entry(int i) const { return m_deps[i]; }

    // which: 1 or 2. A value that is not a number reads as 0.
    qint64 value64(int i, int which) const;
    void setValue64(int i, int which, qint64 v);
    // Names are cut to their first 79 bytes of UTF-8, never inside a character.
    void setNames(int i, const QString &first, const QString &last);
    // The amount in whole dollars, truncated toward zero (and kept in range).
    void setAmount(int i, double v);

    // The record shows the family's dependants / carries them back.
    void fillFrom(const DependantInfoStruct &deps);
    void storeInto(DependantInfoStruct &deps) const;

    // The longest prefix of s whose UTF-8 form has at most maxBytes bytes.
    static QString cutUtf8(const QString &s, int maxBytes);

    void FillTestValues() override;

private:
    Entry m_deps[kCount];
};
