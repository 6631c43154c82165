#pragma once
// Which links of the filing dialogs may be opened: texts and links that come
// from a CRA reply or a terms resource open in the browser only when they are
// https addresses; everything else is refused.
#include <QUrl>

class CraLinkOpener
{
public:
    static bool isOpenable(const QUrl &url);
    // Opens url in the system's browser when it is openable; false otherwise.
    static bool open(const QUrl &url);
};
