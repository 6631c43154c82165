// Sending the current return's saved file to support: the address check of
// the dialog, and the multipart upload to a local HTTPS server standing in
// for the maker's host. With CORVELLA_SCREENSHOT_DIR set, the dialog is saved
// as a picture.
#include <QtTest>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include "CClock.h"
#include "CMessageHook.h"
#include "DlgSendFileForHelp.h"
#include "MainWindow.h"
#include "QWebClient.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"

namespace {
class SavedReturnWindow : public ReturnWindowBase
{
    Q_OBJECT
public:
    explicit SavedReturnWindow(const QString &path) : m_path(path) {}
    bool hasFileToSave() const override { return !m_path.isEmpty(); }
    void getFilepath(QString &out) const override { out = m_path; }

private:
    QString m_path;
};

struct Part
{
    QByteArray disposition;
    QByteArray body;
};

// The parts of a multipart/form-data body, split by its boundary.
QList<Part> splitMultipart(const TestTlsServer::Request &r)
{
    const QByteArray type = r.header("Content-Type");
    QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<Part> parts;
    const QByteArray sep = "--" + boundary;
    int pos = r.body.indexOf(sep);
    while (pos >= 0) {
        pos += sep.size();
        if (r.body.mid(pos, 2) == "--")
            break;
        const int next = r.body.indexOf("\r\n" + sep, pos);
        if (next < 0)
            break;
        const QByteArray chunk = r.body.mid(pos + 2, next - pos - 2);
        const int headEnd = chunk.indexOf("\r\n\r\n");
        Part p;
        for (const QByteArray &line : chunk.left(headEnd).split('\n'))
            if (line.trimmed().toLower().startsWith("content-disposition:"))
                p.disposition = line.trimmed().mid(20).trimmed();
        p.body = chunk.mid(headEnd + 4);
        parts.append(p);
        pos = next + 2;
    }
    return parts;
}

// Fills the dialog as a user would and presses one of its buttons.
void fillAndPress(QWidget *w, const QString &email, const QString &msg, QDialogButtonBox::StandardButton button)
{
    auto *edit = w->findChild<QLineEdit *>(QStringLiteral("edtEmail"));
    auto *text = w->findChild<QPlainTextEdit *>(QStringLiteral("edtMsg"));
    QVERIFY(edit && text);
    edit->clear();
    QTest::keyClicks(edit, email);
    text->setPlainText(msg);
    w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(button)->click();
}
} // namespace

class TestSendFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void addressCheck_data();
    void addressCheck();
    void uploadCarriesFourParts();
    void refusedUpload();
    void neverSavedReturnIsRefused();
    void cancelSendsNothing();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    void send() { window()->findChild<QAction *>(QStringLiteral("actionSend_Return_File_to_Corvella"))->trigger(); }

    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;
    QString m_returnPath;
};

void TestSendFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
    qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
    m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
    QVERIFY(m_server->startServer());
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    QWebClient::setTestMode(true);
    // The maker's host is the setting; the version query has nothing to ask
    // in debug mode.
    TabWndApp::getMainApp()->getConfig().MODEDEBUG = true;
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    QApplication::setQuitOnLastWindowClosed(false);
    window()->show();

    m_returnPath = m_dir.filePath(QStringLiteral("lee ann.r24"));
    QString error;
    QCOMPARE(ReturnBuilder::writeFile(QStringLiteral("jurisdiction 14\nform 1\nset firstName Ann\nset lastName Lee\n"
                                                     "slip 1\nset box14 52000\n"),
                                      m_returnPath, &error),
             0);
}

void TestSendFile::init()
{
    CMessageHook::clearScript();
    CMessageHook::clearShown();
    m_server->setAnswer(200, "ok");
}

void TestSendFile::cleanup()
{
    for (ReturnWindowBase *w : window()->returnWindows())
        window()->removeReturnWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CClock::release();
}

void TestSendFile::addressCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("ann.lee@example.ca") << true;
    QTest::newRow("capitals") << QStringLiteral("ANN.LEE+TAX@EXAMPLE.CA") << true;
    QTest::newRow("subdomain") << QStringLiteral("a_b%c@mail.example.info") << true;
    QTest::newRow("no dot after at") << QStringLiteral("ann@example") << false;
    QTest::newRow("five-letter end") << QStringLiteral("ann@example.email") << false;
    QTest::newRow("blank inside") << QStringLiteral("ann lee@example.ca") << false;
    QTest::newRow("text around") << QStringLiteral("mail ann@example.ca now") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSendFile::addressCheck()
{
    QFETCH(QString, email);
    QFETCH(bool, accepted);
    DlgSendFileForHelp dlg(window());
    dlg.show();
    fillAndPress(&dlg, email, QStringLiteral("hello"), QDialogButtonBox::Ok);
    QCOMPARE(dlg.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dlg.isVisible(), !accepted);
    QCOMPARE(CMessageHook::lastText(), accepted ? QString() : QStringLiteral("please enter a valid email address."));
    if (accepted) {
        QCOMPARE(dlg.email(), email);
        QCOMPARE(dlg.message(), QStringLiteral("hello"));
    }
}

void TestSendFile::uploadCarriesFourParts()
{
    QVERIFY(window()->addReturnWindow(new SavedReturnWindow(m_returnPath)) > 0);
    CClock::setFixed(QDateTime(QDate(2025, 4, 3), QTime(9, 7, 30)));
    // A message longer than the 200 characters the label names goes whole.
    const QString msg = QStringLiteral("The refund looks too small.\n") + QString(230, QLatin1Char('x'));
    QString title;
    ReturnFixtures::whenModal([&](QWidget *w) {
        title = w->windowTitle();
        auto *edit = w->findChild<QLineEdit *>(QStringLiteral("edtEmail"));
        QTest::keyClicks(edit, QStringLiteral("ann.lee@example.ca"));
        w->findChild<QPlainTextEdit *>(QStringLiteral("edtMsg"))->setPlainText(msg);
        const QString shots = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            w->grab().save(QDir(shots).filePath(QStringLiteral("send_file.png")));
        w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    const int before = m_server->requestCount();
    send();
    QCOMPARE(title, QStringLiteral("Send Return File for Help"));
    QCOMPARE(m_server->requestCount(), before + 1);
    QCOMPARE(CMessageHook::lastText(),
             QStringLiteral("file is sent successfully, we will contact you at ann.lee@example.ca"));

    const TestTlsServer::Request r = m_server->lastRequest();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QByteArray("/php/fileupload2.php"));
    const QList<Part> parts = splitMultipart(r);
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0].disposition, QByteArray("form-data; name=\"email\""));
    QCOMPARE(parts[0].body, QByteArray("ann.lee@example.ca"));
    QCOMPARE(parts[1].disposition, QByteArray("form-data; name=\"msg\""));
    QCOMPARE(QString::fromUtf8(parts[1].body), TabWndApp::s_appTitle + QStringLiteral(" special\n") + msg);
    QCOMPARE(parts[2].disposition, QByteArray("form-data; name=\"path\""));
    QCOMPARE(QString::fromUtf8(parts[2].body), m_returnPath);
    // 3 April, 09:07: "04030907-" and the file's own name.
    QCOMPARE(parts[3].disposition, QByteArray("form-data; name=\"file\"; filename=\"04030907-lee ann.r24\""));
    QFile saved(m_returnPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(parts[3].body, saved.readAll());
}

void TestSendFile::refusedUpload()
{
    QVERIFY(window()->addReturnWindow(new SavedReturnWindow(m_returnPath)) > 0);
    m_server->setAnswer(500, "no");
    ReturnFixtures::whenModal([](QWidget *w) {
        fillAndPress(w, QStringLiteral("ann@example.ca"), QString(), QDialogButtonBox::Ok);
    });
    const int before = m_server->requestCount();
    send();
    QCOMPARE(m_server->requestCount(), before + 1);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("file is NOT sent, please contact us for solution."));
}

void TestSendFile::neverSavedReturnIsRefused()
{
    QVERIFY(window()->addReturnWindow(new SavedReturnWindow(QString())) > 0);
    const int before = m_server->requestCount();
    send();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please save return to a file first."));
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_server->requestCount(), before);
}

void TestSendFile::cancelSendsNothing()
{
    QVERIFY(window()->addReturnWindow(new SavedReturnWindow(m_returnPath)) > 0);
    ReturnFixtures::whenModal([](QWidget *w) {
        fillAndPress(w, QStringLiteral("ann@example.ca"), QStringLiteral("hi"), QDialogButtonBox::Cancel);
    });
    const int before = m_server->requestCount();
    send();
    QCOMPARE(m_server->requestCount(), before);
    QVERIFY(CMessageHook::shown().isEmpty());
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestSendFile t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_sendfile.moc"
