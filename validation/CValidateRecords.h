#pragma once
// Owns a list of validation records and frees every record (messages and
// record) when it goes, so no path of a caller can leak them.
#include "STRUCT_FORM_VALIDATE_INFO.h"

class CValidateRecords
{
public:
    CValidateRecords() = default;
    ~CValidateRecords() { freeAll(m_list); }
    CValidateRecords(const CValidateRecords &) = delete;
    CValidateRecords &operator=(const CValidateRecords &) = delete;

    ValidateRecordList &list() { return m_list; }
    const ValidateRecordList &list() const { return m_list; }
    int count() const { return int(m_list.size()); }

    // Deletes every record of the list (its messages first) and empties it.
    static void freeAll(ValidateRecordList &records);

    // The records as text, one block per record ("kind <k> type <t>", then each
    // message on a line of its own indented by two blanks), for comparisons.
    static QString dump(const ValidateRecordList &records);

private:
    ValidateRecordList m_list;
};
