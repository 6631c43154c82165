#pragma once
// The outcome of a T1135 filing as the form-filing dialog reads it. It stays
// as constructed when the request or the reply parser fails.
#include "CString.h"

struct StructT1135SoapResult
{
    int m_iAccepted = 0;        // 1 accepted, 0 not
    CString m_strConfirmation;  // only when accepted
    CString m_strCodes;
    CString m_strMessage;
};
