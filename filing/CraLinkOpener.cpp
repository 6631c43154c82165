#include "CraLinkOpener.h"

#include <QDesktopServices>

bool CraLinkOpener::isOpenable(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty();
}

bool CraLinkOpener::open(const QUrl &url)
{
    if (!isOpenable(url))
        return false;
    return QDesktopServices::openUrl(url);
}
