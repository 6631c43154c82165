#pragma once
// The form a return-file password takes in the file:
//   "p2$" + iterations + "$" + Base64(salt) + "$" + Base64(key)
// where key is PBKDF2-HMAC-SHA256 of the case-folded UTF-8 text over a random
// 16-byte salt, 32 bytes long. The plain password is never written.
// Older files hold either "h1$" + Base64(salt) + "$" + Base64(SHA-256(salt +
// case-folded text)), or, without any prefix, the plain password itself;
// both are still matched (ignoring case), and the next save writes the
// current form.
#include "CString.h"

class CReturnFilePassword
{
public:
    // Iterations of a new hash.
    static constexpr int kIterations = 600000;

    static CString hash(const CString &plain);
    // True for any hashed form (current or older), false for a plain slot.
    static bool isHashed(const CString &stored);
    // True when stored is in the current form, so saving may keep it.
    static bool isCurrentForm(const CString &stored);
    // True when typed is the password that stored was made from (case ignored).
    static bool matches(const CString &stored, const CString &typed);
};
