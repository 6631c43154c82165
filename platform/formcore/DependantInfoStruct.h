#pragma once
// The family's dependants: 12 entries shared by both spouses' returns.
#include "CString.h"
#include <QDate>

class MyDataStream;

struct DependantEntry
{
    CString m_szFirstName;  // at most 79 UTF-8 bytes
    CString m_szLastName;   // at most 79 UTF-8 bytes
    qint64 m_llBirthDate = 0; // yyyymmdd, 0 when not given
    qint64 m_llSIN = 0;       // nine digits, 0 when not given
    int m_iRelationship = 0;  // 0 none, 1 child, 2 grandchild, 3 parent, 4 other
    int m_iInfirm = 0;        // 1 when the dependant has an impairment
    CString m_strText1;       // relationship as typed
    CString m_strText2;       // address when not the taxpayer's
    double m_dNetIncome = 0;  // the dependant's net income, with cents

    bool isUsed() const { return !m_szFirstName.isEmpty() || !m_szLastName.isEmpty() || m_llBirthDate != 0; }
    QDate birthDate() const;
    // Age at the end of the given tax year; -1 without a birth date.
    int ageAt(int taxYear) const;
    bool isChild() const { return m_iRelationship == 1 || m_iRelationship == 2; }
    bool operator==(const DependantEntry &o) const;
};

struct DependantInfoStruct
{
    static constexpr int kCount = 12;
    static constexpr int kTaxYear = 2024;
    DependantEntry m_deps[kCount];

    DependantEntry &at(int i) { return m_deps[i]; }
    const DependantEntry &at(int i) const { return m_deps[i]; }
    void clear();
    int usedCount() const;

    // Infirm dependants of at least minAge (any age when minAge < 0).
    int GetInfirmDependantsNumberNotUnderAge(int minAge) const;
    int GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const;
    int GetInfirmDependentNumberUnderAge18() const;
    int GetDepNumberBetweenAges(int fromAge, int toAge) const;
    // Children under 18 at the end of the year (eligible-dependant test).
    int GetDepChildrenNumberForLine305() const;
    int GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const;
    int GetDepNumberBornAfter(int year) const;

    bool operator==(const DependantInfoStruct &o) const;
    bool serilize(MyDataStream &ar, int version);
};
