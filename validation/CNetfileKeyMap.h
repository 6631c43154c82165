#pragma once
// The keys of the NETFILE filing envelope that come from the return: the
// taxpayer's identification and, for a first-time filer, the names (the T1135
// filing and the T1 NETFILE submission wrap their payload in this envelope).
#include "CString.h"
#include "TemplateUtil.h"

class IndividualTaxData;

class CNetfileKeyMap
{
public:
    // Adds or overwrites, in this order: "sin", "bod", "agreement",
    // "firsttime", then for a returning filer "accesscode" (only when the T1's
    // access code holds more than blanks) or for a first-time filer
    // "givenname", "secondname" (each "X" when empty) and "familyname", then
    // "testcaseID" when testCase > 0. Never removes a key. The names go in
    // trimmed and unescaped: the envelope filler escapes every value.
    // email and balance come back as the person's basic information gives them.
    static void getNetfileDataInfo(IndividualTaxData &person, FilingParamMap &params, int agreement,
                                   CString &email, double &balance, int testCase);

    // True when the T1 says the person filed a return before (the answer
    // "Yes"; a blank or "No" is a first-time filer).
    static bool isReturningFiler(IndividualTaxData &person);
};
