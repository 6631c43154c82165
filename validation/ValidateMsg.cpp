/*
 * Appends one finding to a record's messages; with a null record the finding is silently dropped.
 */
#include "ValidateMsg.h"

void addValidateMsg(_STRUCT_FORM_VALIDATE_INFO *record, const char *text)
{
    if (record)
        record->messages.push_back(CString(QString::fromUtf8(text)));
}

// The pattern goes through printf formatting, so a literal percent sign in it must be doubled,
// unlike in addValidateMsg.
void addValidateMsg1(_STRUCT_FORM_VALIDATE_INFO *record, const char *pattern, const char *arg)
{
    if (record)
        record->messages.push_back(CString(QString::asprintf(pattern, arg)));
}

void addValidateMsg2(_STRUCT_FORM_VALIDATE_INFO *record, const char *pattern, const char *arg1, const char *arg2)
{
    if (record)
        record->messages.push_back(CString(QString::asprintf(pattern, arg1, arg2)));
}
