// mkreturn: turns a return description (see tests/support/ReturnBuilder.h)
// into a return file.
//   mkreturn <description file, or - for standard input> <return file>
#include "support/ReturnBuilder.h"
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mkreturn <description file | -> <return file>\n");
        return 2;
    }
    QFile in;
    const bool fromStdin = args[1] == QLatin1String("-");
    const bool opened = fromStdin ? in.open(stdin, QIODevice::ReadOnly) : (in.setFileName(args[1]), in.open(QIODevice::ReadOnly));
    if (!opened) {
        std::fprintf(stderr, "mkreturn: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    QString error;
    if (ReturnBuilder::writeFile(text, args[2], &error) != 0) {
        std::fprintf(stderr, "mkreturn: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
