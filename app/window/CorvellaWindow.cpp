// The interactive start: the application object with its window, the
// single-instance guard and the event loop. Built as a module of its own
// that the executable loads only for an interactive start, so the batch mode
// never loads the widget libraries.
#include "CMessageHook.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "RunGuard.h"
#include "TabWndApp.h"
#include <QIcon>
#include <QSslSocket>

extern "C" Q_DECL_EXPORT int corvellaRunWindow(int argc, char **argv)
{
    // QApplication keeps the count by reference for its whole life.
    static int s_argc = argc;
    TabWndApp *app = TabWndApp::initMainApp(s_argc, argv);
    // An interactive start may yet be refused by the guard: until it has
    // passed, the run log of an instance already running is left alone.
    app->holdRunLog();
    const QString title = QStringLiteral("Corvella 2024 for NetFile") + QStringLiteral(" (Zarudaz)");

    if (app->initApp() != 0)
        return -1;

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
