#pragma once
// The outcome of a T1013 authorisation or a pre-authorised-debit submission.
#include "CString.h"
#include <list>

struct StructT1013SoapResult
{
    int m_iReceivedFormsCount = 0;
    CString m_strConfirmationNumber;
    CString m_strResponse;
    std::list<CString> m_codeList; // every response or error code, in document order
};
