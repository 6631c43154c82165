#include "TabWndApp.h"
#include "CMessageHook.h"
#include "CWebInfoUtil.h"
#include "QWebClient.h"
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QDebug>

TabWndApp *TabWndApp::s_app = nullptr;

TabWndApp *TabWndApp::initMainApp(int &argc, char **argv)
{
    if (!s_app)
        new TabWndApp(argc, argv);
    return s_app;
}

TabWndApp::TabWndApp(int &argc, char **argv) : QApplication(argc, argv)
{
    setAppIdentity();
    if (!s_app)
        s_app = this;
}

TabWndApp::~TabWndApp()
{
    ExitInstance();
    if (s_app == this)
        s_app = nullptr;
}

void TabWndApp::readScreens(QRect &desktop, QSize &primary) const
{
    desktop = QRect();
    for (QScreen *s : QGuiApplication::screens())
        desktop = desktop | s->geometry();
    QScreen *first = QGuiApplication::primaryScreen();
    primary = first ? first->size() : QSize();
}

void TabWndApp::informUser(const QString &text)
{
    gAppInformation(text);
}

// The settings keep their own copy of the web client's default reply limit.
static_assert(CT1AppConfig::kDefaultMaxReplyBytes == QWebClient::kDefaultMaxReplyBytes);

void TabWndApp::configureWebClient()
{
    // Only the test mode lets the web client trust a CA named by the environment.
    QWebClient::setTestMode(m_config.MODEDEBUG);
    bool replyLimitOk = false;
    const qint64 replyLimit = m_config.MaxReplyBytes.toLongLong(&replyLimitOk);
    QWebClient::setDefaultMaxReplyBytes(replyLimitOk && replyLimit > 0 ? replyLimit
                                                                        : QWebClient::kDefaultMaxReplyBytes);
}

QWidget *TabWndApp::getMainWidget()
{
    return s_app ? s_app->m_mainWidget.data() : nullptr;
}

int TabWndApp::ExitInstance()
{
    if (m_exited)
        return 0;
    m_exited = true;
    qInfo("app closing");
    if (!m_dbManager.isOpened())
        return 0;
    m_dbManager.saveParameter("LastOpenPath", CString(QDir::toNativeSeparators(LastOpenPath.trimmed())), 1);
    m_dbManager.saveParameter("LastImportPath", CString(QDir::toNativeSeparators(LastImportPath.trimmed())), 1);
    m_dbManager.saveParameter("LeftPaneSize", m_config.LeftPaneSize, 0);
    if (m_mainWidget) {
        const QRect g = m_mainWidget->geometry();
        m_dbManager.saveParameter("LeftX", g.x());
        m_dbManager.saveParameter("LeftY", g.y());
        m_dbManager.saveParameter("Width", g.width());
        m_dbManager.saveParameter("Height", g.height());
    }
    m_dbManager.saveParameter("BKColor", m_config.BKColor, 0);
    m_dbManager.saveParameter("FontSize", m_config.FontSize, 0);
    m_dbManager.closeDBFile();
    return 0;
}

bool TabWndApp::gAppInformation(const QString &text, QWidget *parent)
{
    CMessageHook::information(parent ? parent : getMainWidget(), s_appTitle, text);
    return true;
}

bool TabWndApp::gAppQuestion(const QString &text, QWidget *parent)
{
    return CMessageHook::question(parent ? parent : getMainWidget(), s_appTitle, text);
}

QMessageBox::StandardButton TabWndApp::gAppQuestionReturnBtn(const QString &text, QWidget *parent,
                                                             QMessageBox::StandardButtons buttons)
{
    return QMessageBox::StandardButton(
        CMessageHook::questionButtons(parent, s_appTitle, text, int(buttons), QMessageBox::NoButton));
}



int TabWndApp::checkLatestVersion()
{
    if (m_config.MODEDEBUG)
        return 0;
    CString latest;
    CWebInfoUtil().getInfoByTwoKeyWords(kVersionQueryKey1, kVersionQueryKey2, latest);
    reportLatestVersion(latest);
    return 0;
}

void TabWndApp::reportLatestVersion(const CString &latest)
{
    if (!latest.isEmpty() && latest.compare(QLatin1String(kReleaseStamp)) > 0) {
        const QString text = QStringLiteral("There is a new version of Corvella %s. You can go to").replace(
                                 QLatin1String("%s"), QLatin1String("2024"))
                             + QLatin1Char(' ') + QLatin1String(CT1AppConfig::makerWebHost()) + QLatin1Char(' ')
                             + QStringLiteral("to download/install it again.");
        gAppInformation(text, getMainWidget());
    }
}
