#include "MainWindowReturnHost.h"
#include "CMessageHook.h"
#include "DlgFilingTerm.h"
#include "DlgTDDMain.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "TabWndApp.h"
#include <QFileInfo>
#include <QObject>
#include <QStatusBar>

MainWindowReturnHost::MainWindowReturnHost(MainWindow *window) : m_pWindow(window), m_commands(this) {}

MainWindowReturnHost::~MainWindowReturnHost()
{
    if (m_pWindow && m_pWindow->commandHandler() == this)
        m_pWindow->setCommandHandler(nullptr);
}

MainWindowReturnHost *MainWindowReturnHost::install(MainWindow *window)
{
    auto *host = new MainWindowReturnHost(window);
    window->setCommandHandler(host);
    ReturnWindowBase::setCreateJavaXMLHandler(&Form_Return::OnCreateJavaXML);
    QObject::connect(window, &QObject::destroyed, [host]() {
        host->m_pWindow = nullptr;
        delete host;
    });
    return host;
}

QWidget *MainWindowReturnHost::hostWidget()
{
    return m_pWindow;
}

void MainWindowReturnHost::showReturnResultInStatus(const QString &text)
{
    m_pWindow->showReturnResultInStatus(CString(text));
}

void MainWindowReturnHost::setupContextMenu(int kind, QMenu *menu)
{
    m_pWindow->setupContextMenu(kind, menu);
}

bool MainWindowReturnHost::canOpenMoreReturn()
{
    return m_pWindow->canOpenMoreReturn();
}

Form_Return *MainWindowReturnHost::presentAReturn(QFileInfo *file, CFamilyTaxData *family)
{
    auto *w = new Form_Return(file, family, this, nullptr, 0, -1, m_pWindow->pageFontSize());
    if (m_pWindow->addReturnWindow(w) < 0) {
        delete w; // frees the return with it
        return nullptr;
    }
    return w;
}

Form_Return *MainWindowReturnHost::currentReturn()
{
    return qobject_cast<Form_Return *>(m_pWindow->currentReturnWindow());
}

Form_Return *MainWindowReturnHost::findReturnByPath(const QString &path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    for (ReturnWindowBase *b : m_pWindow->returnWindows()) {
        auto *w = qobject_cast<Form_Return *>(b);
        if (!w || !w->hasFileToSave())
            continue;
        QString own;
        w->getFilepath(own);
        if (QFileInfo(own).canonicalFilePath() == wanted)
            return w;
    }
    return nullptr;
}

void MainWindowReturnHost::bringToFront(Form_Return *window)
{
    if (window && window->showAction())
        window->showAction()->trigger();
}

void MainWindowReturnHost::removeReturnWindow(Form_Return *window)
{
    m_pWindow->removeReturnWindow(window);
}

void MainWindowReturnHost::statusMessage(const QString &text)
{
    m_pWindow->statusBar()->showMessage(text);
}

void MainWindowReturnHost::syncWndTitleAndStatus()
{
    m_pWindow->syncWndTitleAndStatus();
}

void MainWindowReturnHost::openReturnFile(const QString &path)
{
    QString p = path;
    m_commands.openReturnFile(p);
}

void MainWindowReturnHost::importReturnFile(const QString &path)
{
    QString p = path;
    m_commands.importReturnFile(p);
}

void MainWindowReturnHost::saveReturn(bool saveAs)
{
    if (saveAs)
        m_commands.saveReturnAs();
    else
        m_commands.actionSaveReturn();
}

void MainWindowReturnHost::runCraDataDialog(short kind, const CString &sin, ReturnWindowBase *window, QWidget *parent)
{
    TabWndApp *app = TabWndApp::getMainApp();
    if (!app) {
        ReturnCommandHandler::runCraDataDialog(kind, sin, window, parent);
        return;
    }
    // The CRA download shows its terms in the filing's terms dialog, which
    // the download library cannot reach on its own.
    DlgTDDMain::setTermsAsker([](QWidget *owner, const QString &title, const QString &resource) {
        DlgFilingTerm terms(0, owner);
        const QByteArray path = resource.toUtf8();
        terms.setMsg(QStringLiteral("I agree to the terms and conditions"), QString(), title, path.constData());
        return terms.exec() == QDialog::Accepted;
    });
    auto *form = qobject_cast<Form_Return *>(window);
    DlgTDDMain dlg(kind, app->getDB(), sin, form, parent);
    if (form)
        dlg.setAfterFill([form] { form->syncFolderView(true, true); });
    dlg.exec();
}
