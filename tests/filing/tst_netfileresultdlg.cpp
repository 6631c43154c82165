// The T1 submission dialog against the fake CRA service (TLS on 127.0.0.1
// with a CA made by the test), driven through its widgets: NETFILE accepted,
// refused and declined at the terms, EFILE accepted with a verification
// notice and refused, the missing EFILE identity, Cancel, and a second OK
// while the first submission waits on the server.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWizard>
#include <QtTest>
#include <functional>
#include <memory>

#include "AppServices.h"
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CNetfileResultDlg.h"
#include "CT1AppConfig.h"
#include "CraFilingClient.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "QWebClient.h"
#include "StyledCheckBox.h"
#include "WizardBase.h"
#include "support/FakeCraSoapServer.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"

namespace {
// useReturn() appends its extra text directly to this script, so the closing newline is needed.
// Fields such as "set email" then follow the fields of form 1, while kT183 opens a form of its
// own.
const char *const kReturn = "jurisdiction 14\n"
                            "form 1\n"
                            "set firstName Anne\nset lastName Roy\nset sin 046454286\n"
                            "set dateOfBirth 1980-05-17\nset maritalStatus 5\nset netfileAccessCode AB12CD34\n";
// The preparer's T183, which an EFILE envelope needs, with its document
// control number.
const char *const kT183 = "form 96\nset dcn 00417\n";
const char *const kXml = "<t1:T1Return><t1:Marker>return 24</t1:Marker></t1:T1Return>";

const char *const kEfileRsp = "<t1ersp:EfileReturnResponse>\n";
const char *const kEfileEnd = "</t1ersp:EfileReturnResponse>\n";

// Composes an accepting EFILE answer: result code 0, the transmission number that the dialog
// reports as its confirmation, and the message text. Only the CV indicator varies, because the
// verification notice depends on it.
QByteArray efileAcceptedReply(const char *cv)
{
    return FakeCraSoapServer::soapEnvelope(QByteArray(kEfileRsp) + "<ResultCode>0</ResultCode>\n<TransmissionNumber>E2024-5521</TransmissionNumber>\n"
           + "<t1ersp:CvIndicator>" + cv + "</t1ersp:CvIndicator>\n"
           + "<t1rsp:FileReturnResponse>\n<t1rsp:Confirmation>\n<t1rsp:EnglishMessage>\n"
             "<t1rsp:MessageText>The return was accepted.</t1rsp:MessageText>\n"
             "</t1rsp:EnglishMessage>\n</t1rsp:Confirmation>\n</t1rsp:FileReturnResponse>\n"
           + kEfileEnd);
}

// Composes a refusing EFILE answer. The result code varies while the error code stays at 52, so a
// test can show for which result codes the 52 is listed as a clue.
QByteArray efileRefusedReply(const char *code)
{
    return FakeCraSoapServer::soapEnvelope(QByteArray(kEfileRsp) + "<ResultCode>" + code + "</ResultCode>\n"
           + "<t1rsp:FileReturnResponse>\n<t1rsp:ProcessingError>\n<t1rsp:EnglishMessage>\n"
             "<t1rsp:MessageText>The return has errors.</t1rsp:MessageText>\n</t1rsp:EnglishMessage>\n"
             "<t1rsp:ErrorCodeDescription>\n<t1rsp:ErrorCode>52</t1rsp:ErrorCode>\n</t1rsp:ErrorCodeDescription>\n"
             "</t1rsp:ProcessingError>\n</t1rsp:FileReturnResponse>\n"
           + kEfileEnd);
}

// Runs drive on the next modal dialog of class T once it shows.
template <typename T>
void whenShown(std::function<void(T *)> drive)
{
    // Modal dialogs run an event loop of their own inside exec(), so code after the call cannot
    // reach them. The timer fires within that loop and looks for the dialog every 20 ms. It has to
    // be started before the dialog opens, and only for a dialog that will come, because it goes on
    // polling until it finds one.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, drive]() {
        // Another modal dialog may be on top at first. The cast then gives null and the timer
        // tries again, so several of these timers can wait side by side for different classes,
        // whatever the order in which they were started.
        T *dlg = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        // Stopped before drive runs, because drive may click a button that starts another event
        // loop, in which this timer would fire again. The timer is still inside its own signal
        // here, so it is deleted later and not at once.
        timer->stop();
        timer->deleteLater();
        drive(dlg);
    });
    timer->start();
}

QPushButton *button(QWidget *dlg, QDialogButtonBox::StandardButton which)
{
    return dlg->findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
// Tests that care whether a file is there ask QFile::exists().
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies of the texts of the result dialog, taken while it is open, because the checks run after
// it has been closed. If shown is still false, the dialog was not read at all.
struct ResultSeen
{
    bool shown = false;
    QString title, overview, details, bottom, link;
};

void readResult(DlgFilingResult *result, ResultSeen &seen)
{
    seen.shown = true;
    seen.title = result->windowTitle();
    seen.overview = result->findChild<QLabel *>("lblOverview")->text();
    // Read as plain text, so the checks on the details see the words without markup.
    seen.details = result->findChild<QTextBrowser *>("pteDetails")->toPlainText();
    seen.bottom = result->findChild<QLabel *>("lblBottom")->text();
    seen.link = result->findChild<QLabel *>("lblLink")->text();
    // Closes the dialog last, after all the texts have been copied, which lets the submission that
    // opened it go on.
    button(result, QDialogButtonBox::Ok)->click();
}

// The terms answered (ticked and OK, or Cancel); then the result dialog
// read and closed.
void answerTerms(bool agree, ResultSeen &seen)
{
    // The handler keeps a reference to seen, which must live until the submission dialog has
    // returned. Call this before OK is clicked on the submission dialog.
    whenShown<DlgFilingTerm>([agree, &seen](DlgFilingTerm *terms) {
        if (!agree) {
            button(terms, QDialogButtonBox::Cancel)->click();
            return;
        }
        // Started from inside the terms handler and before the terms are accepted, so that it is
        // waiting when the result comes. After a refusal of the terms there is no result dialog,
        // and no timer is left looking for one.
        whenShown<DlgFilingResult>([&seen](DlgFilingResult *result) { readResult(result, seen); });
        // The box is ticked through a click, as a user would do it, and before OK is clicked.
        terms->findChild<StyledCheckBox *>("fld_bAgree")->click();
        button(terms, QDialogButtonBox::Ok)->click();
    });
}

// The link as the result dialog should show it: the address is a percent-encoded file URL, the
// visible text is the plain path. With a blank in the path, the first would have %20 and the
// second the blank.
QString fileLink(const QString &path)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), path);
}
} // namespace

// Each test makes its own dialog on a return and a server shared by the class. It starts a handler
// for the dialog, calls exec(), which comes back once the handlers have clicked their way through,
// and then compares the requests, the result fields and the files. The handlers write into local
// variables by reference, which works because exec() does not return before the dialog is closed.
class TestNetfileResultDlg : public QObject
{
    Q_OBJECT

    CT1AppConfig m_config;
    // Members are destroyed in reverse order, so the server goes before the certificates and the
    // folder that it uses.
    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<FakeCraSoapServer> m_cra;
    // The dialogs are given the bare pointer. useReturn() replaces and deletes the return, so it
    // must be called before the dialog is made and not while one exists.
    std::unique_ptr<CFamilyTaxData> m_family;
    CString m_xml;

    QString runFolder() const { return m_dir.filePath("run"); }
    QString successLog() const { return runFolder() + "/netfilelog.txt"; }
    QString resultFile() const { return runFolder() + "/netfileresult.txt"; }
    // Picks the filings from the requests after index from. The request for the terms has no T1
    // return in its body and is left out.
    QList<TestTlsServer::Request> t1Requests(int from) const
    {
        QList<TestTlsServer::Request> out;
        for (const TestTlsServer::Request &r : m_cra->requests().mid(from))
            if (r.body.contains("<t1:T1Return>"))
                out << r;
        return out;
    }
    // Replaces the return by kReturn with the extra script. On a script that does not build, the
    // QVERIFY2 records the failure with the builder's error but leaves just this helper.
    void useReturn(const QString &extra = QString())
    {
        QString error;
        m_family.reset(ReturnBuilder::build(QString::fromLatin1(kReturn) + extra, &error));
        QVERIFY2(m_family, qPrintable(error));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(runFolder()));
        // The certificates have to be there before the server starts, since it is given the paths
        // of its certificate and key.
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        QWebClient::setTestMode(true);
        m_cra = std::make_unique<FakeCraSoapServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_cra->start());
        CraFilingClient::setDefaultRunFolder(runFolder());
        // The time is fixed so that texts and log blocks can be compared exactly, as with "Time:
        // 2025-04-10 09:30:05".
        CClock::setFixed(QDateTime(QDate(2025, 4, 10), QTime(9, 30, 5)));
    }
    void cleanupTestCase()
    {
        // The clock and the configuration are global to the program. They are let go here because
        // the configuration object is a member of this class.
        CClock::release();
        AppServices::setConfig(nullptr);
    }
    // Runs before each test and each data row and undoes what the previous one may have changed:
    // the mode, the EFILE identity, the server replies, the XML and the return.
    void init()
    {
        ReturnFixtures::startWindowTest(m_config, m_dir.path());
        // NETFILE and EFILE go to the same fake service, so one request count covers both. The
        // tests tell them apart by path, pfno for NETFILE and pfeo for EFILE.
        m_config.NETFILESERVER = m_cra->host();
        m_config.EOLSERVER = m_cra->host();
        m_config.MODEDEBUG = false;
        m_config.NetfileSoftwareCode = "097";
        // This number is also the first part of the document control number in efileRefused(),
        // where V9876 and 00417 make V987600417.
        m_config.BusinessEFileNum = "V9876";
        m_config.BusinessEFilePassword = "pw1";
        m_cra->setNetfileT1Reply(QByteArray());
        m_cra->setEfileReply(QByteArray());
        m_xml = QString::fromLatin1(kXml);
        // Both files are removed so that a later check for a missing or complete file speaks of
        // the current test alone.
        QFile::remove(successLog());
        QFile::remove(resultFile());
        useReturn();
    }

    // The labels of each mode; Cancel sends nothing and leaves the result
    // fields as constructed.
    void labelsAndCancel_data()
    {
        // The mode is the first argument of the dialog's constructor: 2 files by NETFILE, 1 by
        // EFILE.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("onlyFor");
        QTest::newRow("netfile") << 2 << "NetFile Tax Return to CRA"
                                 << "NetFile (for youself, family member or friend's tax return)"
                                 << "NetFile Return" << "This T1 NetFile filing is only for Anne Roy";
        QTest::newRow("efile") << 1 << "EFile Tax Return to CRA" << "EFile (by Tax Professional)" << "EFile Return"
                               << "This T1 EFile filing is only for Anne Roy";
    }
    void labelsAndCancel()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, ok);
        QFETCH(QString, onlyFor);
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(mode, m_family.get(), 0, m_xml, nullptr);
        // The first text appears as the status line and later as "Result:" in the success log. The
        // second is the name in the "only for" line, the log and the failure text.
        dlg.SetStringInfo("Refund: $120.00", "Anne Roy");
        QString seenHeading, seenOk, seenOnlyFor, seenStatus;
        // Starts as true although false is expected, so the test fails if the handler never ran.
        bool testcaseShown = true;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            seenHeading = d->findChild<QLabel *>("lblResult")->text();
            seenOk = button(d, QDialogButtonBox::Ok)->text();
            seenOnlyFor = d->findChild<QLabel *>("lblMsg1")->text();
            seenStatus = d->findChild<QLabel *>("lblResult_2")->text();
            testcaseShown = d->findChild<QLineEdit *>("edtTestcase")->isVisible();
            // Only the NETFILE row has a title beginning with "NetFile", so the picture is saved
            // once and not overwritten by the EFILE row.
            if (qEnvironmentVariableIsSet("CORVELLA_SCREENSHOT_DIR") && d->windowTitle().startsWith("NetFile"))
                d->grab().save(QDir(qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR")).filePath("netfile_dialog.png"));
            button(d, QDialogButtonBox::Cancel)->click();
        });
        // exec() returns 0 here and also after an accepted filing in netfileAccepted(). The return
        // value therefore does not tell the outcome; isAccepted() and isAnswered() do.
        QCOMPARE(dlg.exec(), 0);
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(seenHeading, heading);
        QCOMPARE(seenOk, ok);
        QCOMPARE(seenOnlyFor, onlyFor);
        QCOMPARE(seenStatus, QStringLiteral("Refund: $120.00"));
        QVERIFY(!testcaseShown);
        // The count did not move, so opening the dialog and cancelling it does not even fetch the
        // terms.
        QCOMPARE(m_cra->requestCount(), before);
        QVERIFY(!dlg.isAccepted());
        QVERIFY(!dlg.isAnswered());
        QVERIFY(dlg.resultText().isEmpty());
        QVERIFY(dlg.craMessage().isEmpty());
    }

    // NETFILE accepted: one terms and one T1 request (agreement 1, the XML
    // inside), the success log, the result dialog linked to it, and the
    // online-service wizard only when there is an e-mail address (the
    // return's balance is 0).
    void netfileAccepted_data()
    {
        // The first row leaves the return without an address; the second adds one, which is enough
        // to bring up the wizard at a balance of 0.
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("wizard");
        QTest::newRow("no e-mail, balance 0") << QString() << false;
        QTest::newRow("e-mail") << "anne@example.ca" << true;
    }
    void netfileAccepted()
    {
        QFETCH(QString, email);
        QFETCH(bool, wizard);
        // Done before the dialog is made, since the dialog takes the pointer to the return that
        // this call replaces.
        if (!email.isEmpty())
            useReturn(QStringLiteral("set email %1\n").arg(email));
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(2, m_family.get(), 0, m_xml, nullptr);
        dlg.SetStringInfo("Balance: $0.00", "Anne Roy");
        ResultSeen seen;
        bool wizardShown = false;
        QString wizardTitle;
        bool accountRow = false;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            // All the handlers are in place before OK is clicked, because that click starts the
            // submission and the other dialogs follow from it.
            answerTerms(true, seen);
            // The handler for the wizard is started only in the row that expects one. Otherwise
            // its timer would go on looking and could act on a wizard opened later.
            if (wizard)
                whenShown<WizardBase>([&](WizardBase *w) {
                    wizardShown = true;
                    wizardTitle = w->windowTitle();
                    // Visibility is read while the wizard is open, since a label in a closed
                    // window does not count as visible.
                    accountRow = w->currentPage()->findChild<QLabel *>("line1_myaccount")->isVisible();
                    w->button(QWizard::FinishButton)->click();
                });
            button(d, QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dlg.exec(), 0);

        const QList<TestTlsServer::Request> cra = m_cra->requests().mid(before);
        // The terms come first and the filing second. A wrong count ends the test here, before
        // cra[1] is used.
        QCOMPARE(cra.size(), 2);
        QVERIFY(cra[0].body.contains("<t1rq:TermsAndConditionsRequest/>"));
        QCOMPARE(cra[1].path, QByteArray("/ebci/pfno/ws/services/FileReturnService"));
        // The XML handed to the constructor must arrive unchanged inside the envelope.
        QVERIFY(cra[1].body.contains(kXml));
        QVERIFY(cra[1].body.contains("<t1rq:AgreementIndicator>1</t1rq:AgreementIndicator>"));

        QVERIFY(dlg.isAccepted());
        QCOMPARE(dlg.resultText(), QStringLiteral("NF24-771"));
        // The message keeps the line end that came with it. In the log below it is followed by
        // three more newlines, which close the block.
        QCOMPARE(dlg.craMessage(), QStringLiteral("Your return has been received.\r\n"));
        QCOMPARE(seen.title, QStringLiteral("Netfile Filing Result"));
        // The fake's result code is 0.
        QCOMPARE(seen.overview, QStringLiteral("Netfile is submitted successfully. The confirmation code is "
                                               "[NF24-771].\nResult code is [0]\nTime: 2025-04-10 09:30:05"));
        QCOMPARE(seen.bottom, QStringLiteral("Check filing log file"));
        QCOMPARE(seen.link, fileLink(successLog()));
        // The complete file is compared, so it must hold exactly one block. "Result:" carries the
        // status text given to SetStringInfo(), not an answer of the CRA.
        QCOMPARE(QString::fromUtf8(readAll(successLog())),
                 QStringLiteral("Time: 2025-04-10 09:30:05 \n"
                                "Name: Anne Roy\n"
                                "Result: Balance: $0.00\n"
                                "Confirmation: NF24-771\n"
                                "Msg: Your return has been received.\r\n\n\n\n"));
        QCOMPARE(wizardShown, wizard);
        if (wizard) {
            QCOMPARE(wizardTitle, QStringLiteral("CRA Online Service"));
            QVERIFY(accountRow);
        }
    }

    // The test-case field: in test mode its number goes into the request;
    // outside test mode the field is hidden and no identifier is sent.
    void testCaseOnlyInTestMode_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("sent");
        QTest::newRow("test mode") << true << true;
        QTest::newRow("normal") << false << false;
    }
    void testCaseOnlyInTestMode()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, sent);
        // Set before the dialog is made, so that the dialog finds the mode when it decides whether
        // to show the field.
        m_config.MODEDEBUG = testMode;
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(2, m_family.get(), 0, m_xml, nullptr);
        ResultSeen seen;
        bool fieldShown = false;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            auto *edit = d->findChild<QLineEdit *>("edtTestcase");
            fieldShown = edit->isVisible();
            // The number is entered in both rows, even where the field is hidden. The second row
            // thus shows that it is the mode that keeps the identifier out of the request, and not
            // an empty field.
            edit->setText(QStringLiteral("7"));
            answerTerms(true, seen);
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        QCOMPARE(fieldShown, testMode);
        const QList<TestTlsServer::Request> cra = m_cra->requests().mid(before);
        // Both rows send the terms request and the filing. Leaving out the identifier does not
        // stop the submission.
        QCOMPARE(cra.size(), 2);
        QCOMPARE(cra[1].body.contains("<comm:TestCaseIdentifier>7</comm:TestCaseIdentifier>"), sent);
        QVERIFY(dlg.isAccepted());
    }

    // NETFILE refused: the codes (result code 1, error code 214) in the
    // overview, the CRA's message, the link to the result file; not
    // accepted and an empty result text; no success log.
    void netfileRefused()
    {
        // This reply stays set on the shared server until init() replaces it before the next test.
        m_cra->setNetfileT1Reply(FakeCraSoapServer::netfileT1RefusedReply());
        CNetfileResultDlg dlg(2, m_family.get(), 0, m_xml, nullptr);
        dlg.SetStringInfo("Balance: $0.00", "Anne Roy");
        ResultSeen seen;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            answerTerms(true, seen);
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        QVERIFY(!dlg.isAccepted());
        QVERIFY(dlg.resultText().isEmpty());
        // Answered but not accepted: the CRA has replied and said no. After declined terms or a
        // request that was not composed, isAnswered() is false as well.
        QVERIFY(dlg.isAnswered());
        // The number is put together from both codes: result code 1 followed by error code 214
        // gives 1214. The details show the 214 by itself.
        QCOMPARE(seen.overview, QStringLiteral("Netfile submission is NOT successful!\nResult code is [1214]"));
        QVERIFY(seen.details.contains("Your return cannot be accepted."));
        QVERIFY(seen.details.contains("Error code: (214)"));
        QCOMPARE(seen.bottom, QStringLiteral("Check filing result file"));
        // A refusal links to the result file, an accepted filing to the success log.
        QCOMPARE(seen.link, fileLink(resultFile()));
        QVERIFY(!QFile::exists(successLog()));
    }

    // Terms declined: the terms request only, no result dialog, nothing
    // in the result fields.
    void netfileTermsDeclined()
    {
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(2, m_family.get(), 0, m_xml, nullptr);
        ResultSeen seen;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            // With false, only the terms dialog is handled and no timer is started for a result
            // dialog.
            answerTerms(false, seen);
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        // The terms have to be fetched before they can be declined, which accounts for the one
        // request.
        QCOMPARE(m_cra->requestCount(), before + 1);
        QVERIFY(!seen.shown);
        QVERIFY(!dlg.isAccepted());
        QVERIFY(!dlg.isAnswered());
        QVERIFY(dlg.resultText().isEmpty());
    }

    // A request that cannot be composed (the XML holds no T1 return) is
    // not sent: "NetFile Filing Failed" with code -10, the result fields
    // untouched and no answer counted.
    void netfileNotComposed()
    {
        // Changed before the dialog is made, because the XML is handed over in its constructor.
        // init() puts the usual text back.
        m_xml = QStringLiteral("<t1:T1Summary/>");
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(2, m_family.get(), 0, m_xml, nullptr);
        ResultSeen seen;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            // The terms are still agreed to, since they come before the filing is composed. The
            // failure shows up only after them.
            answerTerms(true, seen);
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        QCOMPARE(m_cra->requestCount(), before + 1); // the terms only
        QCOMPARE(seen.title, QStringLiteral("Netfile Filing Result"));
        // A result dialog comes up although nothing was filed. It has the same title as after a
        // real answer, so the overview and the details are what tell the two apart.
        QCOMPARE(seen.overview, QStringLiteral("NetFile Filing Failed"));
        QCOMPARE(seen.details, QStringLiteral("Msg: compose NetFile failed; Code: -10."));
        QCOMPARE(seen.bottom, QStringLiteral("Check filing result file"));
        QCOMPARE(seen.link, fileLink(resultFile()));
        QVERIFY(!dlg.isAccepted());
        QVERIFY(!dlg.isAnswered());
        QVERIFY(dlg.resultText().isEmpty());
    }

    // A second OK while the first submission waits on the server sends
    // nothing and leaves the dialog open; one T1 request in all.
    void secondOkWhileRunning()
    {
        const int before = m_cra->requestCount();
        // The server must be holding before the filing is sent, or the answer could arrive before
        // the second click.
        m_cra->holdT1();
        CNetfileResultDlg dlg(2, m_family.get(), 0, m_xml, nullptr);
        ResultSeen seen;
        bool openAfterSecondOk = false;
        // This timer plays the impatient user. It fires in the event loop that keeps running while
        // the first submission waits for its answer.
        auto *poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll]() {
            // Waits until the server has received the T1 return, so that the second click
            // certainly falls in the middle of the first submission and not in the time before it.
            if (t1Requests(before).isEmpty())
                return;
            // Stopped before the click, so that the click is made just once even if events are
            // handled during it.
            poll->stop();
            poll->deleteLater();
            button(&dlg, QDialogButtonBox::Ok)->click();
            // Read before the answer is released, because the dialog closes by itself once the
            // first submission is done.
            openAfterSecondOk = dlg.isVisible();
            // Without this the held request would get no answer and exec() below could not finish
            // in the normal way.
            m_cra->releaseT1();
        });
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            answerTerms(true, seen);
            // Started once the dialog is open and before the first OK, as the handler does not get
            // control back until that click has been handled.
            poll->start();
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        QVERIFY(openAfterSecondOk);
        QCOMPARE(t1Requests(before).size(), 1);
        // Two in all: the terms and the one filing. A second submission would have raised this
        // count even if it had stopped at the terms.
        QCOMPARE(m_cra->requestCount(), before + 2);
        QVERIFY(dlg.isAccepted());
        QVERIFY(seen.shown);
    }

    // EFILE without the efiler number or password: the preference hint,
    // no request.
    void efileIdentityMissing_data()
    {
        // Each row leaves out one of the two values and keeps the other, so either one alone is
        // enough to stop the filing.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("password");
        QTest::newRow("no number") << QString() << "pw1";
        QTest::newRow("no password") << "V9876" << QString();
    }
    void efileIdentityMissing()
    {
        QFETCH(QString, number);
        QFETCH(QString, password);
        // These replace the complete identity that init() has just set.
        m_config.BusinessEFileNum = number;
        m_config.BusinessEFilePassword = password;
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(1, m_family.get(), 0, m_xml, nullptr);
        // Only the submission dialog needs driving. The hint is caught by CMessageHook, and no
        // terms or result dialog is expected.
        whenShown<CNetfileResultDlg>([](CNetfileResultDlg *d) { button(d, QDialogButtonBox::Ok)->click(); });
        dlg.exec();
        QCOMPARE(m_cra->requestCount(), before);
        QCOMPARE(CMessageHook::lastText(),
                 QStringLiteral("Please enter EFiler ID/password and RepID into preference from menu Start | Preference."));
        QVERIFY(!dlg.isAccepted());
    }

    // EFILE accepted: the verification notice of CV indicator 24 or 2139 is
    // added to the message shown, sent with the filing record and kept; any
    // other indicator adds nothing.
    void efileAccepted_data()
    {
        // "25" lies next to a listed indicator and starts with the same digit, so it shows that
        // the match is on the whole value. The notices begin with two newlines because they are
        // added directly to the CRA's message.
        QTest::addColumn<QByteArray>("cv");
        QTest::addColumn<QString>("notice");
        QTest::newRow("N") << QByteArray("N") << QString();
        QTest::newRow("24") << QByteArray("24")
                            << "\n\n(E) 24 - The CRA may perform a verification of this taxpayer's return. If so, "
                               "the processing may be delayed and supporting documentation may be requested. "
                               "Please do not submit any documentation unless you are asked to do so.";
        QTest::newRow("2139") << QByteArray("2139")
                              << "\n\n(E) 2139 - The CRA is performing pre-assessment verification on this return. "
                                 "Supporting documentation may or may not be requested. Please do not submit any "
                                 "documentation unless you are asked to do so.";
        QTest::newRow("25") << QByteArray("25") << QString();
    }
    void efileAccepted()
    {
        QFETCH(QByteArray, cv);
        QFETCH(QString, notice);
        // Adds the T183 with its control number before the dialog takes the return.
        useReturn(kT183);
        m_cra->setEfileReply(efileAcceptedReply(cv.constData()));
        const int before = m_cra->requestCount();
        CNetfileResultDlg dlg(1, m_family.get(), 0, m_xml, nullptr);
        dlg.SetStringInfo("Balance: $0.00", "Anne Roy");
        QList<QStringList> records;
        // Takes the place of the real sending of the filing record and keeps its arguments as text
        // for the checks. The 7 that it returns appears in the bottom line as "(7)", so the user
        // can see what the sender gave back.
        dlg.setRecordSender([&records](int type, bool accepted, const QString &conf, const QString &msg) {
            records << QStringList{QString::number(type), accepted ? "1" : "0", conf, msg};
            return 7;
        });
        ResultSeen seen;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            // The result dialog is awaited directly. EFILE shows no terms dialog, and the single
            // request counted below confirms that no terms were fetched.
            whenShown<DlgFilingResult>([&seen](DlgFilingResult *r) { readResult(r, seen); });
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        const QList<TestTlsServer::Request> cra = m_cra->requests().mid(before);
        QCOMPARE(cra.size(), 1);
        QCOMPARE(cra[0].path, QByteArray("/ebci/pfeo/ws/services/FileReturnService"));
        QVERIFY(cra[0].body.contains(kXml));
        // One expected text serves for the result field and the filing record, so the notice must
        // be present in both or in neither.
        const QString message = QStringLiteral("The return was accepted.") + notice;
        QVERIFY(dlg.isAccepted());
        QCOMPARE(dlg.resultText(), QStringLiteral("E2024-5521"));
        QCOMPARE(dlg.craMessage(), message);
        QCOMPARE(records.size(), 1);
        // In order: filing type 1, accepted, the confirmation number, and the message with its
        // notice. After a refusal the last two have other contents, as efileRefused() shows.
        QCOMPARE(records[0], (QStringList{"1", "1", "E2024-5521", message}));
        QCOMPARE(seen.title, QStringLiteral("Efile Filing Result"));
        QCOMPARE(seen.overview, QStringLiteral("Efile is submitted successfully. Result code is [0]. The "
                                               "confirmation number is [E2024-5521].\n2025-04-10 09:30:05"));
        QCOMPARE(seen.bottom, QStringLiteral("Check filing log file (7)"));
        QCOMPARE(seen.link, fileLink(successLog()));
        // The transmission number of the reply is what the log calls the confirmation.
        QVERIFY(readAll(successLog()).contains("Confirmation: E2024-5521\n"));
    }

    // EFILE refused: a result code beginning with "184" lists the clue
    // codes (the error code 52) in the failure text and the result text;
    // another code gives "code=" alone. The document control number is the
    // efiler number V9876 followed by the T183's 00417. The filing record is
    // sent.
    void efileRefused_data()
    {
        // 18402 begins with 184 and so brings in the clue code 52; the plain 2 does not, although
        // the reply contains the same 52 in both rows.
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("overview");
        QTest::addColumn<QString>("result");
        QTest::newRow("184") << QByteArray("18402")
                             << "Efile submission for [Anne Roy] failed. Document Control Number is [V987600417].\n"
                                "EFile result code is [18402], Error clue codes are [52]. 2025-04-10 09:30:05"
                             << "code=18402, clue=52";
        QTest::newRow("other") << QByteArray("2")
                               << "Efile submission for [Anne Roy] failed. Document Control Number is [V987600417].\n"
                                  "EFile result code is [2]. 2025-04-10 09:30:05"
                               << "code=2";
    }
    void efileRefused()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, overview);
        QFETCH(QString, result);
        // The control number in the expected failure text comes from this T183: V9876 and 00417
        // together give V987600417.
        useReturn(kT183);
        m_cra->setEfileReply(efileRefusedReply(code.constData()));
        CNetfileResultDlg dlg(1, m_family.get(), 0, m_xml, nullptr);
        dlg.SetStringInfo("Balance: $0.00", "Anne Roy");
        QList<QStringList> records;
        dlg.setRecordSender([&records](int type, bool accepted, const QString &conf, const QString &msg) {
            records << QStringList{QString::number(type), accepted ? "1" : "0", conf, msg};
            // The bottom line shows this value as "(-1)". A negative value from the sender is
            // displayed like any other and does not change the rest of the result.
            return -1;
        });
        ResultSeen seen;
        whenShown<CNetfileResultDlg>([&](CNetfileResultDlg *d) {
            whenShown<DlgFilingResult>([&seen](DlgFilingResult *r) { readResult(r, seen); });
            button(d, QDialogButtonBox::Ok)->click();
        });
        dlg.exec();
        QVERIFY(!dlg.isAccepted());
        // A refused EFILE keeps its codes in the result text, where a refused NETFILE leaves it
        // empty. A filled result text is therefore no sign of acceptance; isAccepted() has to be
        // asked.
        QCOMPARE(dlg.resultText(), result);
        QCOMPARE(seen.overview, overview);
        QVERIFY(seen.details.contains("The return has errors."));
        // The bottom line speaks of the log file with the sender's value even after a refusal,
        // while the link below it leads to the result file.
        QCOMPARE(seen.bottom, QStringLiteral("Check filing log file (-1)"));
        QCOMPARE(seen.link, fileLink(resultFile()));
        QCOMPARE(records.size(), 1);
        // For a refusal the record carries the code text in the place of the confirmation number,
        // and the overview in the place of the CRA's message. A change to the wording of the
        // overview thus changes what is recorded.
        QCOMPARE(records[0], (QStringList{"1", "0", result, overview}));
        // init() removed the log before this row, so its absence shows that a refusal writes none.
        QVERIFY(!QFile::exists(successLog()));
    }
};

QTEST_MAIN(TestNetfileResultDlg)
#include "tst_netfileresultdlg.moc"
