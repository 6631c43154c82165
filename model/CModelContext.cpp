/*
 * Keeps one edition value and one preference source for the whole process, both behind a single
 * mutex.
 */
#include "CModelContext.h"
#include <QMutex>

namespace {
struct Context
{
    QMutex lock;
    unsigned char purpose = 2;
    CModelContext::SettingsSource source;
};
Context &context()
{
    static Context c;
    return c;
}
}

unsigned char CModelContext::appPurpose()
{
    QMutexLocker l(&context().lock);
    return context().purpose;
}

void CModelContext::setAppPurpose(unsigned char purpose)
{
    QMutexLocker l(&context().lock);
    context().purpose = purpose;
}

void CModelContext::setSettingsSource(SettingsSource source)
{
    QMutexLocker l(&context().lock);
    context().source = std::move(source);
}

CCalcSettings CModelContext::calcSettings()
{
    SettingsSource source;
    {
        // Copied under the lock but called after its release: a source that asks appPurpose()
        // would otherwise deadlock on this mutex.
        QMutexLocker l(&context().lock);
        source = context().source;
    }
    return source ? source() : CCalcSettings();
}
