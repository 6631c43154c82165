#pragma once
// The one source of "now" and "today". Tests fix it; the application leaves it free.
#include <QDateTime>

class CClock
{
public:
    static QDateTime now();
    static QDate today();
    static void setFixed(const QDateTime &t); // an invalid time frees the clock again
    static void release() { setFixed(QDateTime()); }
    static bool isFixed();
};
