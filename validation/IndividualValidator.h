#pragma once
// Validation of one person's return into validation records: each slip and
// each form checks itself, then the return-level checks run into one record
// for the return as a whole. Also the T1135 alone (before it is filed online)
// and the cross-spouse checks of a coupled return. Nothing is written into
// the return.
#include <list>
#include <QString>
#include "CString.h"
#include "STRUCT_FORM_VALIDATE_INFO.h"

class IndividualTaxData;

class IndividualValidator
{
public:
    explicit IndividualValidator(IndividualTaxData &person) : m_p(person) {}

    // Appends the person's records (slips, then forms, then at most one
    // return-level record) and returns the number of records in the list.
    // A T1159-only return is not validated: 0, nothing appended.
    int Validate(unsigned char purpose, ValidateRecordList &records);

    // The T1135's own result (0 without a single T1135). A record is appended
    // when the form wrote findings, or when it reported a finding without
    // text (then with a sentence saying so), so a refused filing always has
    // something to show.
    int ValidateT1135(unsigned char purpose, ValidateRecordList &records);

    // The cross-spouse checks with the partner's return; returns the number
    // of messages in the list. Nothing is checked without a single T1 on
    // both sides.
    int ValidateWithCoupled(unsigned char purpose, std::list<CString> &messages, IndividualTaxData &partner);

    // The preparer's electronic-filing settings (read only with the EFILE
    // purpose bit).
    void setEfilerSettings(const QString &id, const QString &password)
    {
        m_efilerId = id;
        m_efilerPassword = password;
    }

    static const char *t1135NoTextMessage();

private:
    IndividualTaxData &m_p;
    QString m_efilerId;
    QString m_efilerPassword;
};
