#pragma once
// The outcome of one terms, EFILE, NETFILE or T1135 exchange with the CRA's
// filing services: made by the caller of the exchange, filled by the request
// and the reply parsers.
#include "CString.h"

class SoapFilingResult
{
public:
    enum Kind {
        KindTerms = 0,
        KindT1Return = 1,
        KindT1135 = 101,
    };

    explicit SoapFilingResult(int kind);

    // True when the result code starts with "184".
    bool isError184() const;

    int m_iKind;
    bool m_bAccepted = false;
    CString m_strResultCode = "-100";
    CString m_strConfirmation;  // transmission number, confirmation code, or the terms' link text
    CString m_strTime;          // when the exchange started
    CString m_strCodes;         // error codes and failure notes; the terms' link target
    CString m_strCvIndicator;
    CString m_strMessage;       // what the user is shown
};
