/*
 * Formats printf-style text into a CString: both variadic calls pass their arguments to FormatV,
 * which tries a stack buffer before the heap.
 */
#include "CString.h"
#include <vector>
#include <cstdio>

CString &CString::FormatV(const char *fmt, va_list ap)
{
    va_list copy;
    // The first pass uses up its list, so it gets a copy and ap stays fresh for the second.
    va_copy(copy, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) {
        clear();
        return *this;
    }
    // n leaves out the closing null: 255 bytes still fit, 256 need the heap.
    if (size_t(n) < sizeof small) {
        *this = QString::fromUtf8(small, n);
        return *this;
    }
    std::vector<char> buf(size_t(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    *this = QString::fromUtf8(buf.data(), n);
    return *this;
}

CString &CString::Format(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    FormatV(fmt, ap);
    va_end(ap);
    return *this;
}

CString CString::Formatted(const char *fmt, ...)
{
    CString s;
    va_list ap;
    va_start(ap, fmt);
    s.FormatV(fmt, ap);
    va_end(ap);
    return s;
}
