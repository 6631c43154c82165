#pragma once
// Numbers read from and written to text.
#include "CString.h"
#include <cmath>
#include <string>

// A text read as a number: blanks, "$" and thousands commas are ignored; an
// empty text, or one that is not a number, gives 0 ("20.0" gives 20).
double myStringToDouble(const QString &text);
double myStringToDouble(const std::string &utf8);
double myStringToDouble(const char *utf8);

// A number as text by format code: code n >= 0 gives n decimals ("1234.50" for
// 2); code -n gives n decimals with thousands commas ("1,234.50" for -2).
// Codes are limited to 10 decimals. Rounds half away from zero; never "-0.00".
void myDoubleToString(double value, int format, CString &out);
CString myDoubleToString(double value, int format);
// The usual amount text: two decimals, thousands commas.
inline CString formatAmount(double value) { return myDoubleToString(value, -2); }

// The largest amount, in magnitude, that an amount field holds or a return
// file may carry: 999,999,999,999.99. Anything beyond it, and any value that
// is not a finite number, is no amount of a tax return.
constexpr double kMaxAmount = 999999999999.99;
// True when v is finite and its magnitude is at most kMaxAmount.
inline bool isAmountInRange(double v)
{
    return std::isfinite(v) && std::fabs(v) <= kMaxAmount;
}
// v brought into that range: NaN gives 0, a larger magnitude (infinity
// included) gives kMaxAmount with v's sign. (Inline: every amount field runs
// it at every assignment.)
inline double clampAmount(double v)
{
    if (std::isnan(v))
        return 0;
    return v > kMaxAmount ? kMaxAmount : v < -kMaxAmount ? -kMaxAmount : v;
}

// The presence test of every amount: an amount is present from 0.009 up, and
// counts as zero while its magnitude is below 0.009.
constexpr double kPresentAmount = 0.009;
constexpr bool isPresent(double v) { return v >= kPresentAmount; }
constexpr bool isNonZero(double v) { return v >= kPresentAmount || v <= -kPresentAmount; }

// numerator / denominator, or ifZero when the denominator is 0.
double div(double numerator, double denominator, double ifZero);
