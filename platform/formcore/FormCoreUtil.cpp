/*
 * Builds the path of a bundled library, and turns free text into a single file name by cleaning it
 * first and cutting it last.
 */
#include "FormCoreUtil.h"
#include "CClock.h"
#include <QCoreApplication>
#include <QDir>

bool getOSLibFilename(const QString &name, QString &path)
{
    path.clear();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    if (!QCoreApplication::instance())
        return false;
    const QDir appDir(QCoreApplication::applicationDirPath());
    // cleanPath only folds ".." in the text, so true does not say that the library exists.
    path = QDir::cleanPath(appDir.absoluteFilePath(QStringLiteral("../lib/lib") + name + QStringLiteral(".so")));
    return true;
}

namespace {
constexpr int kMaxNameBytes = 200;

// Cuts at a character boundary so that the UTF-8 form fits in maxBytes.
QString cutToUtf8Bytes(const QString &s, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < s.size()) {
        // A surrogate pair is measured and kept as one unit, since half of it is no character.
        const bool pair = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
        const int len = pair ? 2 : 1;
        const int add = QStringView(s).mid(i, len).toUtf8().size();
        if (bytes + add > maxBytes)
            break;
        bytes += add;
        i += len;
    }
    return s.left(i);
}
} // namespace

void makeValidFilename(CString &name)
{
    QString s;
    s.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        if (c.category() == QChar::Other_Control)
            continue;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            s.append(QLatin1Char('_'));
        else
            s.append(c);
    }

    QString before;
    // One pass can expose work for the next: ". .x" becomes " .x", which the second pass turns
    // into "x".
    do {
        before = s;
        s.remove(QStringLiteral(".."));
        s = s.trimmed();
        while (s.startsWith(QLatin1Char('.')))
            s.remove(0, 1);
    } while (s != before);

    // The cut can leave a blank at the end, hence the second trim.
    s = cutToUtf8Bytes(s, kMaxNameBytes).trimmed();
    if (s.isEmpty())
        s = QStringLiteral("unknown");
    name = s;
}
