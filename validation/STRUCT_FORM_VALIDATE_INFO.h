#pragma once
// One validation record: the findings of one slip, one form or the return as
// a whole. Records are made on the heap by the validators and handed to the
// caller's list; from then on the caller owns them (CValidateRecords frees a
// list on every path).
#include <list>
#include "CString.h"

struct _STRUCT_FORM_VALIDATE_INFO
{
    enum Kind : int {
        KindSlip = 1,
        KindForm = 2,
        KindReturn = 4, // the cross-form checks and the plug-ins' findings
        KindSpouse = 5, // a spouse-return record (shown, never built here)
    };
    int kind = 0;
    int type = 0; // ENUMTYPE_SLIP for a slip, ENUMTYPE_FORM for a form, 0 for the return
    std::list<CString> messages;
};

using ValidateRecordList = std::list<_STRUCT_FORM_VALIDATE_INFO *>;
