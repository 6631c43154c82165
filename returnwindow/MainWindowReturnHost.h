#pragma once
// Connects the main window with the return windows: it is the frame the
// return windows and the file commands talk to, and it carries out the main
// window's file commands. install() registers it with the main window.
#include "ReturnCommandHandler.h"
#include "ReturnFileCommands.h"
#include "ReturnWindowHost.h"

class MainWindow;

class MainWindowReturnHost : public ReturnWindowHost, public ReturnCommandHandler
{
public:
    explicit MainWindowReturnHost(MainWindow *window);
    ~MainWindowReturnHost() override;

    // Registers a host for the main window; it lives as long as the window.
    static MainWindowReturnHost *install(MainWindow *window);

    QWidget *hostWidget() override;
    void showReturnResultInStatus(const QString &text) override;
    void setupContextMenu(int kind, QMenu *menu) override;
    bool canOpenMoreReturn() override;
    Form_Return *presentAReturn(QFileInfo *file, CFamilyTaxData *family) override;
    Form_Return *currentReturn() override;
    Form_Return *findReturnByPath(const QString &path) override;
    void bringToFront(Form_Return *window) override;
    void removeReturnWindow(Form_Return *window) override;
    void statusMessage(const QString &text) override;
    void syncWndTitleAndStatus() override;

    void newReturn() override { m_commands.actionNewReturn(); }
    void openReturn() override { m_commands.actionOpenReturn(); }
    void openReturnFile(const QString &path) override;
    void importPriorYearReturn() override { m_commands.importPriorYearReturn(); }
    void importReturnFile(const QString &path) override;
    void coupleReturns() override { m_commands.coupleReturns(); }
    void saveReturn(bool saveAs) override;
    void closeReturn() override { m_commands.actionCloseReturn(); }
    // The list of stored CRA downloads; a fill resynchronises the window's tree.
    void runCraDataDialog(short kind, const CString &sin, ReturnWindowBase *window, QWidget *parent) override;

    ReturnFileCommands &commands() { return m_commands; }

private:
    MainWindow *m_pWindow;
    ReturnFileCommands m_commands;
};
