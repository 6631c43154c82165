#include "CClock.h"
#include <QMutex>

namespace {
QMutex g_lock;
QDateTime g_fixed;
}

QDateTime CClock::now()
{
    QMutexLocker l(&g_lock);
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

QDate CClock::today()
{
    return now().date();
}

void CClock::setFixed(const QDateTime &t)
{
    QMutexLocker l(&g_lock);
    g_fixed = t;
}

bool CClock::isFixed()
{
    QMutexLocker l(&g_lock);
    return g_fixed.isValid();
}
