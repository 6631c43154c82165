#include "CMessageHook.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "RunGuard.h"
#include "TabWndApp.h"
#include <QIcon>
#include <QSslSocket>
#include <QDebug>
#include <cstring>

namespace {
bool isBatchCommand(int argc, char **argv)
{
    return argc >= 3 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}
}

int main(int argc, char *argv[])
{
    const bool batch = isBatchCommand(argc, argv);
    if (batch) {
        // The batch mode runs where there is no display at all.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Messages that must never wait for a click: the batch mode always,
    // otherwise on request (scripts and tests); they go to standard error.
    if (batch || qgetenv("CORVELLA_MESSAGES") == "batch")
        CMessageHook::setMode(CMessageHook::Batch);

    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    // An interactive start may yet be refused by the guard: until it has
    // passed, the run log of an instance already running is left alone.
    if (!batch)
        app->holdRunLog();
    const QString title = QStringLiteral("Corvella 2024 for NetFile") + QStringLiteral(" (Zarudaz)");

    if (app->initApp() != 0)
        return -1;

    if (batch) {
        const QString listFile = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        qInfo().noquote() << "print result " + listFile;
        TabWndApp::CmdlinePrintResult(QString::fromLocal8Bit(argv[2]), listFile);
        return 0;
    }

    auto *guard = new RunGuard(title);
    if (!guard->tryToRun() && !app->allow2ndInstance()) {
        TabWndApp::gAppInformation(QStringLiteral("%1 is already running!").arg(title));
        delete guard;
        return 0;
    }
    app->startRunLog();

    if (!QSslSocket::supportsSsl()) {
        TabWndApp::gAppInformation(
            QStringLiteral("This system's SSL/TLS (%1/%2), please email these details and OS version for support.")
                .arg(QSslSocket::sslLibraryBuildVersionString())
                .arg(QSslSocket::sslLibraryVersionNumber()));
    }

    QApplication::setWindowIcon(QIcon(TabWndApp::s_appPurpose == 2 ? QStringLiteral(":/res/images/netfile-2024.ico")
                                                                    : QStringLiteral(":/res/images/efile-2024.ico")));

    MainWindow *window = MainWindow::getInstance(nullptr);
    MainWindowReturnHost::install(window);
    app->setMainWidget(window);
    window->applyStoredGeometry();
    window->show();

    const int code = QApplication::exec();

    app->ExitInstance(); // while the window still has its geometry
    delete window;
    delete app;
    delete guard;
    return code;
}
