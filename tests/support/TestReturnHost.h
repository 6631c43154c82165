/*
 * Stands in for the main window by implementing ReturnWindowHost over a stack of windows. Status
 * texts and context-menu kinds are recorded as they arrive, so a test can drive the windows
 * through commands() and then read what they reported.
 */
#pragma once
// A frame for return windows in tests: a main window whose stacked widget
// holds the return windows, with a status line and the file commands.
#include <QMainWindow>
#include <QStringList>
#include "ReturnFileCommands.h"
#include "ReturnWindowHost.h"

class QStackedWidget;

class TestReturnHost : public QMainWindow, public ReturnWindowHost
{
    Q_OBJECT
public:
    TestReturnHost();
    ~TestReturnHost() override;

    QWidget *hostWidget() override { return this; }
    void showReturnResultInStatus(const QString &text) override { m_resultStatus = text; }
    void setupContextMenu(int kind, QMenu *menu) override;
    bool canOpenMoreReturn() override;
    Form_Return *presentAReturn(QFileInfo *file, CFamilyTaxData *family) override;
    Form_Return *currentReturn() override;
    Form_Return *findReturnByPath(const QString &path) override;
    void bringToFront(Form_Return *window) override;
    void removeReturnWindow(Form_Return *window) override;
    void statusMessage(const QString &text) override { m_statusMessages << text; }
    void syncWndTitleAndStatus() override;

    ReturnFileCommands &commands() { return m_commands; }
    int openCount() const;
    QString resultStatus() const { return m_resultStatus; }
    QStringList statusMessages() const { return m_statusMessages; }
    QList<int> menuKinds() const { return m_menuKinds; }

private:
    QStackedWidget *m_stack;
    // Built with this host as its argument while the constructor is still running; m_stack is
    // declared first and so exists by then.
    ReturnFileCommands m_commands;
    QString m_resultStatus;
    QStringList m_statusMessages;
    QList<int> m_menuKinds;
    // Raised before each use, so the first window gets 1 and a number is not used again after its
    // window closes.
    int m_windowNumber = 0;
};
