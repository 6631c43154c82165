/*
 * Deletes or prints a list of validation records held by plain pointers.
 */
#include "CValidateRecords.h"

void CValidateRecords::freeAll(ValidateRecordList &records)
{
    for (_STRUCT_FORM_VALIDATE_INFO *r : records) {
        if (!r)
            continue;
        r->messages.clear();
        delete r;
    }
    // The pointers are dangling after the loop; emptying the list keeps a second call from
    // deleting them again.
    records.clear();
}

QString CValidateRecords::dump(const ValidateRecordList &records)
{
    QString out;
    for (const _STRUCT_FORM_VALIDATE_INFO *r : records) {
        out += QStringLiteral("kind %1 type %2\n").arg(r->kind).arg(r->type);
        for (const CString &m : r->messages)
            out += QStringLiteral("  ") + m + QLatin1Char('\n');
    }
    return out;
}
