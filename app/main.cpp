#include "CAppCore.h"
#include "CMessageHook.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace {
bool isBatchCommand(int argc, char **argv)
{
    return argc >= 3 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

using RunWindow = int (*)(int, char **);

// The window part lives in a module in the library folder beside the
// executable's (as the province plug-ins do); it is loaded only here, so the
// batch mode never maps the widget libraries. The window makes the
// application object, so the folder is found without one.
int runWindow(int argc, char **argv)
{
    const QDir exeDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absoluteDir();
    const QString path = QDir::cleanPath(exeDir.absoluteFilePath(QStringLiteral("../lib/libcorvella_window.so")));
    QLibrary module(path);
    auto run = reinterpret_cast<RunWindow>(module.resolve("corvellaRunWindow"));
    if (!run) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(path), qPrintable(module.errorString()));
        return -1;
    }
    return run(argc, argv);
}
}

int main(int argc, char *argv[])
{
    const bool batch = isBatchCommand(argc, argv);
    // Messages that must never wait for a click: the batch mode always,
    // otherwise on request (scripts and tests); they go to standard error.
    if (batch || qgetenv("CORVELLA_MESSAGES") == "batch")
        CMessageHook::setMode(CMessageHook::Batch);
    if (!batch)
        return runWindow(argc, argv);

    // The batch mode runs where there is no display at all: no GUI library.
    QCoreApplication qapp(argc, argv);
    CAppCore::setAppIdentity();
    CAppCore core;
    const QString listFile = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    return core.runBatch(QString::fromLocal8Bit(argv[2]), listFile);
}
