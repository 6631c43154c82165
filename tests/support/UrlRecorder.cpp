/*
 * Registers the recorder with QDesktopServices for the given schemes and unregisters it on
 * destruction, so no handler points to a deleted object.
 */
#include "UrlRecorder.h"
#include <QDesktopServices>

UrlRecorder::~UrlRecorder()
{
    release();
}

void UrlRecorder::handle(const QStringList &schemes)
{
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
    m_schemes += schemes;
}

void UrlRecorder::release()
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    m_schemes.clear();
}
