// The CRA download as a user runs it, offscreen against the fake
// data-delivery service on 127.0.0.1: New/Update (terms, S.I.N.s, progress,
// sign-in through a stand-in browser, the poll) stores a download that the
// list shows; View fills the open return with "T4" only or with everything;
// an unreadable download fills nothing; Remove deletes the row chosen on
// screen; Cancel at each stage of a download leaves no thread running and
// the listener stopped.
#include "CMessageHook.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "DlgTDDEnterSin.h"
#include "FormTypes.h"
#include "DlgTDDMain.h"
#include "DlgTDDProgressWait.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "QWebClient.h"
#include "TDDDataEntriesModel.h"
#include "TDDDataEntry.h"
#include "TaxData_T1New.h"
#include "TddDownloadSink.h"
#include "TddHttpServer.h"
#include "support/FamilyHolder.h"
#include "support/TddSoapReplies.h"
#include "support/TestCertificates.h"
#include "support/TestReturnHost.h"
#include "support/TestTlsServer.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
const char *kSin = "046454286";

QByteArray fixtureItem()
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA", QStringLiteral(CORVELLA_SOURCE_DIR "/tests/data"))
            + QStringLiteral("/cradata/afr_item.xml"));
    QByteArray xml = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    xml = xml.mid(xml.indexOf("<ns2:IndividualIncomeTaxDataItem"));
    // the person is known to the service by the digest of the S.I.N.
    const QByteArray id = QCryptographicHash::hash(kSin, QCryptographicHash::Sha256).toHex();
    const int a = xml.indexOf("<IndividualTaxpayerIdentifier>") + int(strlen("<IndividualTaxpayerIdentifier>"));
    const int b = xml.indexOf("</IndividualTaxpayerIdentifier>");
    return xml.left(a) + id + xml.mid(b);
}

TestTlsServer::Answer xmlAnswer(const QByteArray &body)
{
    return {200, body, "text/xml", false, {}};
}

// Runs f on the first widget of class T that becomes the active modal
// window, from inside whatever modal loop is running then.
template <typename T> void whenModal(std::function<void(T *)> f)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (T *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(w);
        }
    });
    timer->start();
}

bool waitUntil(const std::function<bool()> &cond, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void saveShot(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name));
}
} // namespace

// Plays the browser: the client opens the sign-in address through it; when
// told to, it comes back to the listener with the token once the listener
// listens.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    std::atomic<int> opened{0};
    bool comeBack = true;
    TddHttpServer *listener = nullptr;
    QByteArray answer;

public Q_SLOTS:
    // Called on the sign-in thread.
    void open(const QUrl &)
    {
        ++opened;
        QMetaObject::invokeMethod(this, "returnToListener", Qt::QueuedConnection);
    }
    void returnToListener()
    {
        if (!comeBack)
            return;
        if (!listener->isRunning() || listener->client().isInQuery()) {
            QTimer::singleShot(10, this, &BrowserStandIn::returnToListener);
            return;
        }
        auto *s = new QTcpSocket(this);
        connect(s, &QTcpSocket::connected, s, [s] { s->write("GET /taxdata?t=tokenFromBrowser1 HTTP/1.1\r\n\r\n"); });
        connect(s, &QTcpSocket::readyRead, s, [this, s] { answer += s->readAll(); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->connectToHost(QHostAddress::LocalHost, listener->port());
    }
};

// Catches the file the list asks the platform to open.
class FileOpener : public QObject
{
    Q_OBJECT
public:
    QUrl opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened = url; }
};

class TestTddDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        CMessageHook::setMode(CMessageHook::Scripted);
        QVERIFY(m_certDir.isValid());
        QVERIFY2(m_certs.make(m_certDir.path()), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        QWebClient::setTestMode(true);
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());

        m_cfg.NetfileSoftwareCode = "095";
        m_cfg.MODEDEBUG = true;
        m_cfg.TDDWEBSERVICE_AFR_SPKEY_NETFILE = "TESTKEYAFR0123456789abcdefghijkl";
        m_cfg.TDDWEBSERVICE_NOA_SPKEY_NETFILE = "TESTKEYNOA0123456789abcdefghijkl";
        m_cfg.TDDWEBSERVICE_HOST = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        m_cfg.TDDWEBSERVICE_URLPATH_DATADELIVERY_1 = "/ebci/awsc/tdd/ws/";
        m_cfg.TDDWEBSERVICE_URLPATH_TDD_2 = "/CertTestDeliveryService";
        m_cfg.TDDWEBSERVICE_URLPATH_NOA_2 = "/CertTestNOAService";
        m_cfg.TDDWEBSERVER_HOST = "signin.test";
        m_cfg.TDDWEBSERVER_URLPATH_AUTH = "/ebci/awsc/tdd/certtest/auth/start";

        // the listener takes a free port of this machine
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        TddHttpServer::setListenPort(probe.serverPort());
        probe.close();

        CString path = m_dbDir.path();
        bool unused = false;
        QCOMPARE(m_db.openDBFile(path, unused), 0);
        m_listener = TddHttpServer::getInstance(m_db.db(), nullptr);
        m_listener->client().setConfig(&m_cfg);
        m_listener->client().setLogFolder(m_dbDir.path());
        m_listener->client().setPauses(0, 0);
        m_browser.listener = m_listener;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        DlgTDDProgressWait::setTimings(20, 20);
        DlgTDDMain::setTermsAsker([this](QWidget *, const QString &title, const QString &resource) {
            m_terms << title + QLatin1Char(' ') + resource;
            return true;
        });
        m_host = std::make_unique<TestReturnHost>();
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        DlgTDDMain::setTermsAsker(nullptr);
        m_host.reset();
        delete m_listener;
    }
    void init()
    {
        CMessageHook::clearShown();
        CMessageHook::clearScript();
        QSqlQuery q(m_db.db());
        QVERIFY(q.exec("delete from tb_taxdata"));
        QVERIFY(q.exec("delete from tb_taxpayers"));
        m_server->setAnswer(500, "no more answers");
        m_browser.comeBack = true;
        m_browser.opened = 0;
        m_terms.clear();
        m_cfg.TDDDataFile.clear();
    }
    void cleanup()
    {
        // whatever the test did, no download is left running
        QVERIFY(!m_listener->client().isInQuery());
        QVERIFY(!m_listener->isRunning());
    }

    // The progress texts of the reports.
    void statusTexts_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << 0 << "Start to token request ...";
        QTest::newRow("50") << 50 << 3 << "Start to receive data ...";
        QTest::newRow("55 keeps") << 55 << 0 << "before";
        QTest::newRow("99 of 1003") << 99 << 1003 << "3 record(s) saved into tax data locally (1003).";
        QTest::newRow("99 of 998") << 99 << 998 << "0 record(s) saved into tax data locally (998).";
        QTest::newRow("handshake") << 1000 << 100 << "initial web service handshake failed, code = 100";
        QTest::newRow("-20") << 1000 << -20 << "some error occured, code = -20";
        QTest::newRow("150") << 150 << 7 << "some unpected error occured, code = 150 - 7.";
    }
    void statusTexts()
    {
        QFETCH(int, percent);
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(TddDownloadSink::statusTextFor(percent, code, QStringLiteral("before")), text);
    }

    // Boxes 1 and 2 valid, box 3 not: the message names box 3 and the dialog
    // stays; OK again checks from box 1. All empty: accepted, no S.I.N.
    void enterSins()
    {
        std::vector<std::string> sins{"stale"};
        DlgTDDEnterSin dlg(sins, nullptr);
        auto *e1 = dlg.findChild<QLineEdit *>("edtSin01");
        QCOMPARE(e1->text(), QString("stale"));
        e1->setText(kSin);
        dlg.findChild<QLineEdit *>("edtSin02")->setText("123456782");
        dlg.findChild<QLineEdit *>("edtSin03")->setText("123 456 782");
        dlg.show();
        dlg.accept();
        QCOMPARE(CMessageHook::lastText(), QString("The S.I.N (123 456 782) entered is invalid!"));
        QVERIFY(dlg.isVisible());
        dlg.findChild<QLineEdit *>("edtSin03")->clear();
        dlg.findChild<QLineEdit *>("edtSin05")->setText(kSin);
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(sins, std::vector<std::string>({kSin, "123456782", kSin}));

        std::vector<std::string> none;
        DlgTDDEnterSin empty(none, nullptr);
        empty.accept();
        QCOMPARE(empty.result(), int(QDialog::Accepted));
        QVERIFY(none.empty());
    }

    // New/Update end to end; the list shows the download; View then fills
    // the open return of that S.I.N.
    void downloadListViewFill_data()
    {
        QTest::addColumn<bool>("onlyT4");
        QTest::addColumn<int>("slips");    // slips of the return after the fill
        QTest::addColumn<double>("instalments");
        QTest::newRow("T4 only") << true << 2 << 0.0;
        // the user's T4 and one slip per downloaded slip with a slip object
        // (18 of the fixture's 21: no T5008, RRSP receipt or T4PS slip)
        QTest::newRow("everything") << false << 19 << 1200.0;
    }
    void downloadListViewFill()
    {
        QFETCH(bool, onlyT4);
        QFETCH(int, slips);
        QFETCH(double, instalments);
        download();
        Form_Return *w = openReturn();
        DlgTDDMain dlg(1, m_db.db(), CString(kSin), w, nullptr);
        dlg.setAfterFill([w] { w->syncFolderView(true, true); });
        dlg.show();
        QCOMPARE(dlg.model()->rowCount(), 1);
        QCOMPARE(dlg.model()->getElementData(0)->getName(), QString(kSin));
        QCOMPARE(dlg.model()->getElementData(0)->getTaxyear(), 2024);
        select(dlg, 0);

        int pages = 0;
        whenModal<QWizard>([&](QWizard *wiz) {
            pages = int(wiz->pageIds().size());
            wiz->next(); // the notice
            wiz->next(); // the options
            if (onlyT4) {
                wiz->currentPage()->findChild<QRadioButton *>("fld_iFillOption_1")->click();
                wiz->currentPage()->findChild<QAbstractButton *>("fld_bT4")->click();
            }
            saveShot(wiz, "afr_options.png");
            wiz->button(QWizard::FinishButton)->click();
        });
        dlg.findChild<QPushButton *>("btnView")->click();
        QCOMPARE(pages, 3);
        QCOMPARE(dlg.result(), int(QDialog::Accepted)); // a fill closes the list
        IndividualTaxData *p = w->getFamilyData()->getTaxpayer();
        QCOMPARE(int(p->slips().size()), slips);
        QCOMPARE(p->GetCountOfSlip(SLIP_T4), 2);
        auto *t1 = dynamic_cast<TaxData_T1New *>(p->singleForm(FORM_T1));
        QCOMPARE(double(t1->instalmentsPaid), instalments);
        QCOMPARE(int(t1->autofillIndicator), 1);
        // the tree, resynchronised after the fill, names the filled slips
        const QList<QTreeWidgetItem *> marked =
            w->folderView()->findItems(QStringLiteral(" by Auto-Fill"), Qt::MatchContains | Qt::MatchRecursive);
        QCOMPARE(int(marked.size()), slips - 1);
        m_host->removeReturnWindow(w);
        delete w;
    }

    // Another S.I.N. than the open return's, or no return: only the report
    // page, and accepting it changes nothing.
    void viewWithoutFill_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::newRow("other S.I.N.") << "123456782";
        QTest::newRow("no return") << "";
    }
    void viewWithoutFill()
    {
        QFETCH(QString, sin);
        download();
        Form_Return *w = sin.isEmpty() ? nullptr : openReturn();
        DlgTDDMain dlg(1, m_db.db(), CString(sin), w, nullptr);
        dlg.show();
        select(dlg, 0);
        int pages = 0;
        QString report;
        whenModal<QWizard>([&](QWizard *wiz) {
            pages = int(wiz->pageIds().size());
            report = wiz->currentPage()->findChild<QTextEdit *>("txtTaxData")->toPlainText();
            wiz->button(QWizard::FinishButton)->click();
        });
        dlg.findChild<QPushButton *>("btnView")->click();
        QCOMPARE(pages, 1);
        QVERIFY(report.contains(kSin));
        QVERIFY(dlg.isVisible());
        if (w) {
            QCOMPARE(int(w->getFamilyData()->getTaxpayer()->slips().size()), 1);
            m_host->removeReturnWindow(w);
            delete w;
        }
    }

    // A stored download that cannot be read fills nothing: the earlier
    // fill's slips stay and the user is told.
    void unreadableDownloadFillsNothing()
    {
        download();
        QSqlQuery q(m_db.db());
        QVERIFY(q.exec("update tb_taxdata set data1 = '<broken'"));
        Form_Return *w = openReturn(QStringLiteral("slip 8 flags=1\n"));
        DlgTDDMain dlg(1, m_db.db(), CString(kSin), w, nullptr);
        dlg.show();
        select(dlg, 0);
        whenModal<QWizard>([](QWizard *wiz) {
            wiz->next();
            wiz->next();
            wiz->button(QWizard::FinishButton)->click();
        });
        dlg.findChild<QPushButton *>("btnView")->click();
        QCOMPARE(CMessageHook::lastText(), QString("The stored tax data cannot be read; the return was not changed."));
        IndividualTaxData *p = w->getFamilyData()->getTaxpayer();
        QCOMPARE(p->GetCountOfSlip(SLIP_T5), 1);
        QCOMPARE(int(dynamic_cast<TaxData_T1New *>(p->singleForm(FORM_T1))->autofillIndicator), 0);
        m_host->removeReturnWindow(w);
        delete w;
    }

    // Sorted by "Tax Year", the second row on screen is the one removed,
    // from the list and the database; no row selected: nothing happens.
    void removeSortedRow()
    {
        QSqlQuery q(m_db.db());
        QVERIFY(q.exec("insert into tb_taxpayers (id, sin) values (1, '046454286'), (2, '123456782'), "
                       "(3, '130692544')"));
        QVERIFY(q.exec("insert into tb_taxdata (id, uid, create_time, data1, html1, taxyear) values "
                       "(10, 1, '2025-01-03 10:00:00', '', '', 2023), (11, 2, '2025-01-02 10:00:00', '', '', 2021), "
                       "(12, 3, '2025-01-01 10:00:00', '', '', 2022)"));
        DlgTDDMain dlg(1, m_db.db(), CString(), nullptr, nullptr);
        dlg.show();
        // newest first
        QCOMPARE(dlg.model()->getElementData(0)->getId(), 10);
        dlg.findChild<QPushButton *>("btnRemove")->click();
        QCOMPARE(dlg.model()->rowCount(), 3);
        auto *table = dlg.findChild<QTableView *>("tableView");
        table->sortByColumn(2, Qt::AscendingOrder);
        select(dlg, 1); // on screen: 2021, 2022, 2023
        dlg.findChild<QPushButton *>("btnRemove")->click();
        QCOMPARE(dlg.model()->rowCount(), 2);
        QVERIFY(q.exec("select id from tb_taxdata order by id"));
        QStringList left;
        while (q.next())
            left << q.value(0).toString();
        QCOMPARE(left, QStringList({"10", "11"}));
        QVERIFY(q.exec("select count(*) from tb_taxpayers") && q.next());
        QCOMPARE(q.value(0).toInt(), 3);
    }

    // Express NOA rows: a message text is shown, a stored notice is opened
    // by its file address (a folder name with "#" kept intact), a missing one
    // is reported; Remove deletes the notice file with the row and keeps the
    // person.
    void expressNoaViewAndRemove()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("NOA #1")));
        const QString notice = dir.filePath("NOA #1/noa_2024.html");
        QFile f(notice);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html/>");
        f.close();
        QSqlQuery q(m_db.db());
        QVERIFY(q.exec("delete from tb_taxnoa"));
        QVERIFY(q.exec("insert into tb_taxpayers (id, sin) values (1, '046454286')"));
        q.prepare("insert into tb_taxnoa (id, uid, create_time, data1, htmlfile, taxyear) values "
                  "(20, 1, '2025-01-03', '', :a, 2024), (21, 1, '2025-01-02', '', :b, 2023), "
                  "(22, 1, '2025-01-01', '', :c, 2022)");
        q.bindValue(":a", notice);
        q.bindValue(":b", QStringLiteral("For 046454286: no notice part"));
        q.bindValue(":c", dir.filePath("gone.html"));
        QVERIFY(q.exec());
        FileOpener opener;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
        DlgTDDMain dlg(2, m_db.db(), CString(), nullptr, nullptr);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("Express Notice of Assessment"));
        QCOMPARE(dlg.model()->rowCount(), 3);
        select(dlg, 0);
        dlg.findChild<QPushButton *>("btnView")->click();
        QCOMPARE(opener.opened, QUrl::fromLocalFile(notice));
        QCOMPARE(opener.opened.toLocalFile(), notice);
        select(dlg, 1);
        dlg.findChild<QPushButton *>("btnView")->click();
        QCOMPARE(CMessageHook::lastText(), QString("For 046454286: no notice part"));
        select(dlg, 2);
        dlg.findChild<QPushButton *>("btnView")->click();
        QCOMPARE(CMessageHook::lastText(), QString("cannot find the file for viewing"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        select(dlg, 0);
        dlg.findChild<QPushButton *>("btnRemove")->click();
        QVERIFY(!QFile::exists(notice));
        QCOMPARE(dlg.model()->rowCount(), 2);
        QVERIFY(q.exec("select count(*) from tb_taxnoa") && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QVERIFY(q.exec("select count(*) from tb_taxpayers") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.exec("delete from tb_taxnoa"));
    }

    // A saved reply named by TDDDataFile is read instead of calling the CRA;
    // a file that cannot be read ends the download with the error text.
    void savedReply()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("reply.xml");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tokenReply("GetTDDNetfileResponse", "20", "x",
                           "<TaxDataDelivery><TaxData>" + fixtureItem() + "</TaxData></TaxDataDelivery>"));
        f.close();
        const int before = m_server->requestCount();
        m_cfg.TDDDataFile = path;
        DlgTDDProgressWait dlg(1, {kSin}, m_db.db(), nullptr);
        dlg.exec();
        QCOMPARE(dlg.recordCount(), 1);
        QCOMPARE(m_server->requestCount(), before);
        QCOMPARE(m_browser.opened.load(), 0);

        m_cfg.TDDDataFile = dir.filePath("missing.xml");
        DlgTDDProgressWait bad(1, {kSin}, m_db.db(), nullptr);
        QString status;
        whenModal<DlgTDDProgressWait>([&](DlgTDDProgressWait *d) {
            waitUntil([d] { return d->shownProgress() >= 101; });
            status = d->findChild<QLabel *>("lblStatus")->text();
        });
        bad.exec();
        QCOMPARE(status, QString("Error happened in auto-fill, please try again later."));
        QCOMPARE(bad.recordCount(), 0);
    }

    // Cancel at each stage of a download: the dialog waits for its threads,
    // stops the listener and leaves the client free for the next download.
    void cancelAtEachStage_data()
    {
        QTest::addColumn<int>("stage"); // progress at which Cancel is pressed
        QTest::newRow("at once") << 0;
        QTest::newRow("waiting for the browser") << 20;
        QTest::newRow("polling") << 55;
    }
    void cancelAtEachStage()
    {
        QFETCH(int, stage);
        m_server->queueAnswer(xmlAnswer(tokenReply("StageTDDNetfileResponse", "0", "tokC1234")));
        // "not ready", then a long pause before the next poll
        m_server->setAnswer(xmlAnswer(tokenReply("GetTDDNetfileResponse", "0", "tokenFromPoll1")));
        m_browser.comeBack = stage > 20;
        m_listener->client().setPauses(stage > 20 ? 60000 : 0, 0);
        DlgTDDMain dlg(1, m_db.db(), CString(), nullptr, nullptr);
        dlg.show();
        whenModal<DlgTDDEnterSin>([](DlgTDDEnterSin *d) {
            d->findChild<QLineEdit *>("edtSin01")->setText(kSin);
            d->accept();
        });
        whenModal<DlgTDDProgressWait>([this, stage](DlgTDDProgressWait *d) {
            if (stage > 0)
                QVERIFY(waitUntil([d, stage] { return d->shownProgress() == stage; }));
            if (stage == 20) {
                QVERIFY(m_listener->isRunning());
                saveShot(d, "tdd_progress.png");
            }
            d->reject();
        });
        dlg.findChild<QPushButton *>("btnNew")->click();
        m_listener->client().setPauses(0, 0);
        QCOMPARE(CMessageHook::lastText(), QString("No record is found at the CRA system, please try later!"));
        QCOMPARE(m_terms, QStringList({"Auto-Fill Tax Return :/tdd/tdd/tdd_netfile.txt"}));
        QCOMPARE(dlg.model()->rowCount(), 0);
    }

private:
    // One whole download of the fixture for kSin through New/Update.
    void download()
    {
        m_server->queueAnswer(xmlAnswer(tokenReply("StageTDDNetfileResponse", "0", "tokC1234")));
        m_server->queueAnswer(xmlAnswer(tokenReply(
            "GetTDDNetfileResponse", "20", "x",
            "<TaxDataDelivery><TaxData>" + fixtureItem() + "</TaxData></TaxDataDelivery>")));
        DlgTDDMain dlg(1, m_db.db(), CString(), nullptr, nullptr);
        dlg.show();
        QCOMPARE(dlg.model()->rowCount(), 0);
        whenModal<DlgTDDEnterSin>([](DlgTDDEnterSin *d) {
            d->findChild<QLineEdit *>("edtSin01")->setText(kSin);
            d->accept();
        });
        dlg.findChild<QPushButton *>("btnNew")->click();
        QCOMPARE(m_browser.opened.load(), 1);
        QVERIFY(m_browser.answer.startsWith("HTTP/1.0 200 OK"));
        QCOMPARE(dlg.model()->rowCount(), 1);
        QCOMPARE(dlg.model()->getElementData(0)->getName(), QString(kSin));
        m_browser.answer.clear();
    }

    Form_Return *openReturn(const QString &more = QString())
    {
        Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\nset sin 046454286\nslip 1\nset box14 30000\n")
                               + more);
        return f ? m_host->presentAReturn(nullptr, f.release()) : nullptr;
    }

    static void select(DlgTDDMain &dlg, int row)
    {
        auto *table = dlg.findChild<QTableView *>("tableView");
        table->selectRow(row);
    }

    QTemporaryDir m_certDir;
    QTemporaryDir m_dbDir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;
    CT1AppConfig m_cfg;
    CSqliteDBManager m_db;
    TddHttpServer *m_listener = nullptr;
    BrowserStandIn m_browser;
    QStringList m_terms;
    std::unique_ptr<TestReturnHost> m_host;
};

QTEST_MAIN(TestTddDialogs)
#include "tst_tdddialogs.moc"
