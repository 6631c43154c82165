#pragma once
// One field of a re-filed return: its value as first filed and as it is now,
// kept under the field's CRA number.
#include "CString.h"
#include <map>

struct _ReFileFieldCompareStru
{
    CString originalValue;
    CString currentValue;
};

typedef std::map<int, _ReFileFieldCompareStru> ReFileCompareMap;
