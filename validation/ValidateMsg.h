#pragma once
// Appending one finding to a validation record, and the amount tests every
// check uses: an amount is entered when its magnitude is at least 0.009, and
// one amount exceeds another only by 0.009 or more.
#include "STRUCT_FORM_VALIDATE_INFO.h"

void addValidateMsg(_STRUCT_FORM_VALIDATE_INFO *record, const char *text);
// pattern is printf-style ("%s"); the arguments are UTF-8 texts.
void addValidateMsg1(_STRUCT_FORM_VALIDATE_INFO *record, const char *pattern, const char *arg);
void addValidateMsg2(_STRUCT_FORM_VALIDATE_INFO *record, const char *pattern, const char *arg1, const char *arg2);

namespace vamount {
constexpr double kTolerance = 0.009;
inline bool entered(double a) { return a >= kTolerance || a <= -kTolerance; }
inline bool empty(double a) { return !entered(a); }
inline bool positive(double a) { return a >= kTolerance; }
inline bool exceeds(double a, double b) { return a > b && a - b >= kTolerance; }
inline bool fallsShort(double a, double b) { return exceeds(b, a); }
} // namespace vamount
