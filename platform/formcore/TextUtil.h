#pragma once
// Small text tests and raw forms of postal codes and telephone numbers.
#include "CString.h"
#include <string>

// True when text ends with suffix; ignoreCase false compares exactly.
bool stringEndwith(const std::string &text, const std::string &suffix, bool ignoreCase = false);
bool stringEndwith(const QString &text, const QString &suffix, bool ignoreCase = false);
bool stringEndwith(const char *text, const char *suffix, bool ignoreCase = false);

// A plausible e-mail address (UTF-8): one "@", a local part of letters, digits
// and ! # $ % & ' * + - / = ? ^ _ ` { | } ~ . (no leading, trailing or double
// dot), a domain of two or more dot-separated labels of letters, digits and
// inner hyphens, the last label at least two letters; no blanks; at most 254
// characters.
bool checkEmail(const char *utf8);
bool checkEmail(const QString &text);
bool checkEmail(const std::string &utf8);

// The postal code without blanks or hyphens, in capitals ("k1a 0b1" -> "K1A0B1").
CString GetRawPostcode(const QString &postcode);
// The telephone number's raw form. digitsOnly true: its digits only, a leading
// country code 1 of an 11-digit number dropped ("1 (613) 555-0199" ->
// "6135550199"). false: only blanks, brackets, hyphens and dots taken out.
CString GetRawPhoneStr(const QString &phone, bool digitsOnly = true);
// True when the telephone text holds at least one digit.
bool ChkPhoneStrHasSomething(const QString &phone);
