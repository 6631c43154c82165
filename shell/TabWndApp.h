#pragma once
// The application object of an interactive start: one per process. It is
// the window-free application object (CAppCore: folders, run log, settings,
// database, batch mode) with the Qt application, the main widget and the
// message helpers, and runs shut-down. Code below the shell reaches the
// settings through AppServices.h.
#include "CAppCore.h"
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRect>

class QWidget;

class TabWndApp : public QApplication, public CAppCore
{
public:
    static TabWndApp *initMainApp(int &argc, char **argv);
    static TabWndApp *getMainApp() { return s_app; }
    static QWidget *getMainWidget();

    TabWndApp(int &argc, char **argv);
    ~TabWndApp() override;

    int ExitInstance();
    void setMainWidget(QWidget *w) { m_mainWidget = w; }

    static bool gAppInformation(const QString &text, QWidget *parent = nullptr);
    static bool gAppQuestion(const QString &text, QWidget *parent = nullptr);
    static QMessageBox::StandardButton gAppQuestionReturnBtn(const QString &text, QWidget *parent,
                                                             QMessageBox::StandardButtons buttons);

    // Latest-version query: tells the user when a newer release exists.
    // Always 0; skipped in test mode.
    static constexpr const char *kReleaseStamp = "20250327";
    static constexpr const char *kVersionQueryKey1 = "QT1NonResi-2024";
    static constexpr const char *kVersionQueryKey2 = "latest";
    // Asks and waits for the answer; the main window asks without waiting
    // (LatestVersionQuery).
    int checkLatestVersion();
    // Tells the user when latest is a newer release stamp than this one.
    void reportLatestVersion(const CString &latest);

protected:
    void readScreens(QRect &desktop, QSize &primary) const override;
    void informUser(const QString &text) override;
    void configureWebClient() override;

private:
    static TabWndApp *s_app;

    QPointer<QWidget> m_mainWidget;
    bool m_exited = false;
};
