#pragma once
// One field of an electronic return, as the record writers enter it in the
// field map under its line code.
#include "CString.h"

enum {
    NETFILE_FIELD_WHOLE_DOLLARS = 1,
    NETFILE_FIELD_DOLLARS_CENTS = 2,
    NETFILE_FIELD_INTEGER = 3,
    NETFILE_FIELD_TEXT = 4,
};

struct STRUCT_NETFILE_TIA_FIELD_TYPE
{
    int type = NETFILE_FIELD_DOLLARS_CENTS;
    // Types 1 and 2: the amount, already rounded to cents (type 2) or to whole
    // dollars (type 1).
    double amount = 0.0;
    // Type 3.
    long long number = 0;
    // Type 4.
    CString text;
};
