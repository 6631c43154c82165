#pragma once
// The form a return-file password takes in the file: "h1$" + Base64(salt) +
// "$" + Base64(SHA-256(salt + case-folded UTF-8 text)), with a random 16-byte
// salt. The plain password is never written. A slot without the "h1$" prefix
// is a plain password of an older file and is still matched, ignoring case.
#include "CString.h"

class CReturnFilePassword
{
public:
    static CString hash(const CString &plain);
    static bool isHashed(const CString &stored);
    // True when typed is the password that stored was made from (case ignored).
    static bool matches(const CString &stored, const CString &typed);
};
