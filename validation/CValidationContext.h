#pragma once
// What the return-level checks of one person read: the person's forms (each
// looked up as the only one of its type, several counting as none), the
// person's single T1 (none on a T1159-only return or with several), the slip
// totals the checks use, worked out from the slips without touching them, and
// the application purpose. Nothing here writes into the return.
#include <QString>
#include "CString.h"
#include "TaxEnums.h"

class IndividualTaxData;
class CTaxData_Form;
class TaxData_T1New;

class CValidationContext
{
public:
    struct SlipTotals
    {
        double t4Box55 = 0;           // PPIP premiums
        double t4TaxNonQuebec = 0;    // income tax deducted, T4 slips outside Quebec
        double t4fTax = 0;            // income tax deducted on fishing (T4F) slips
        bool t4PlacementAgency = false;
        bool t4Fishing = false;
        double t4Box85 = 0;
        double t4aBox135 = 0;
        int t1204Count = 0;
    };

    CValidationContext(IndividualTaxData &person, unsigned char purpose);

    IndividualTaxData &person() const { return m_person; }
    unsigned char purpose() const { return m_purpose; }
    TaxData_T1New *t1() const { return m_t1; }
    const SlipTotals &totals() const { return m_totals; }

    // The only form of the type, or none.
    CTaxData_Form *form(ENUMTYPE_FORM type) const;
    bool has(ENUMTYPE_FORM type) const;
    int count(ENUMTYPE_FORM type) const;
    int slipCount(ENUMTYPE_SLIP type) const;

    // Field reads that answer 0 (or empty) for a missing form or field: by the
    // CRA line the form declares, or by the field's role name.
    static double line(const CTaxData_Form *f, const char *craLine);
    static double amt(const CTaxData_Form *f, const char *role);
    static int integer(const CTaxData_Form *f, const char *role);
    static QString text(const CTaxData_Form *f, const char *role);

    // T1 reads, 0 without a T1.
    double t1Line(const char *craLine) const { return line(m_t1Form, craLine); }
    double t1Amt(const char *role) const { return amt(m_t1Form, role); }
    int t1Int(const char *role) const { return integer(m_t1Form, role); }
    QString t1Text(const char *role) const { return text(m_t1Form, role); }

    // An immigrant of the year whose entry date is not January 1, 2024.
    bool isNewImmigrant() const;

    // Settings the preparer checks read (electronic filing by a preparer).
    QString efilerId;
    QString efilerPassword;

private:
    void sumSlips();

    IndividualTaxData &m_person;
    unsigned char m_purpose;
    TaxData_T1New *m_t1 = nullptr;
    const CTaxData_Form *m_t1Form = nullptr;
    SlipTotals m_totals;
};
