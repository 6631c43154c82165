// The E-Auth (T1013) and pre-authorised-debit submissions of the filing
// dialog end to end on a real return window: the request against the fake
// CRA service, the filing record against a document-service stand-in (both
// TLS on 127.0.0.1 with a CA made by the test), the status stored in the
// return, the success log and the result or error dialog.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>
#include <functional>
#include <memory>

#include "AppServices.h"
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "CFormFilingDlg.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "CraFilingClient.h"
#include "DlgFilingResult.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "QWebClient.h"
#include "support/FakeCraSoapServer.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"
#include "support/TestReturnHost.h"
#include "support/TestTlsServer.h"

namespace {
// Kept as int so that they fit the data columns and the text of the filing record callback; they
// are cast to ENUMTYPE_FORM where a form is looked up.
const int kEAuth = CFormFilingDlg::kFormEAuth;
const int kPad = CFormFilingDlg::kFormPad;

// The input of ReturnBuilder. The two last lines add the forms in which the submissions store
// their status; formOf looks them up there. Name and number are the ones file() hands to the
// dialog.
const char *const kReturn = "jurisdiction 14\n"
                            "form 1\n"
                            "set firstName Anne\nset lastName Roy\nset sin 046454286\n"
                            "set dateOfBirth 1980-05-17\nset maritalStatus 5\n"
                            "form 117\n"
                            "form 181\n";

// A T1013 batch reply: the received-forms count, the confirmation number
// (left out when empty) and the batch-level response codes.
QByteArray t1013Reply(int count, const QByteArray &confirmation, const QList<QByteArray> &codes)
{
    QByteArray detail = "<trisr:ReceivedFormsCount>" + QByteArray::number(count) + "</trisr:ReceivedFormsCount>\n";
    // An empty number leaves the whole element out, so the refused reply has no confirmation
    // element rather than an empty one.
    if (!confirmation.isEmpty())
        detail += "<trisr:ConfirmationNumber>" + confirmation + "</trisr:ConfirmationNumber>\n";
    // The codes stand side by side in one BatchResponseCode: "a" and "b" give two ResponseCode
    // elements, and an empty list leaves the parent element without children.
    QByteArray codeRun;
    for (const QByteArray &c : codes)
        codeRun += "<trisr:ResponseCode>" + c + "</trisr:ResponseCode>\n";
    return FakeCraSoapServer::soapEnvelope(
        "<trisr:Response xmlns:trisr=\"http://www.cra-arc.gc.ca/xmlns/trisr/1-0-0\">\n"
        "<trisr:BatchResponse>\n<trisr:BatchResponseDetail>\n" + detail + "</trisr:BatchResponseDetail>\n"
        "<trisr:ResponseCodes>\n<trisr:BatchLevelResponse>\n<trisr:BatchResponseCode>\n" + codeRun
        + "</trisr:BatchResponseCode>\n</trisr:BatchLevelResponse>\n</trisr:ResponseCodes>\n"
          "</trisr:BatchResponse>\n</trisr:Response>\n");
}

// A PAD refusal with the codes "a" and "b", one message each.
QByteArray padRefusedReply()
{
    // Has a Rejection and no confirmation number. padRefused expects the two codes as "[a,b]" and
    // the two messages in this order.
    return FakeCraSoapServer::soapEnvelope(
        "<PadCreateResponse>\n<Rejection>\n"
        "<ResponseCodeDescription>\n<ResponseCode>a</ResponseCode>\n"
        "<EnglishMessage>\n<MessageText>The account is closed.</MessageText>\n</EnglishMessage>\n"
        "</ResponseCodeDescription>\n"
        "<ResponseCodeDescription>\n<ResponseCode>b</ResponseCode>\n"
        "<EnglishMessage>\n<MessageText>Call the bank.</MessageText>\n</EnglishMessage>\n"
        "</ResponseCodeDescription>\n"
        "</Rejection>\n</PadCreateResponse>\n");
}

// Runs drive on the next modal dialog of class T once it shows; the timer
// returned is gone once it has.
template <typename T>
QPointer<QTimer> whenShown(std::function<void(T *)> drive)
{
    // The timer has no parent. It deletes itself after its dialog has come; if the dialog never
    // comes, the caller has to delete it through the returned pointer.
    auto *timer = new QTimer;
    // Polling is needed because exec() does not return until the dialog closes, while timers go on
    // firing in its event loop.
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, drive]() {
        // The cast gives null both when no modal dialog is up and when one of another class is, so
        // several of these timers can wait at once, each for its own class.
        T *dlg = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        // Stopped before drive runs, because drive may enter another event loop in which this
        // timer would fire again. deleteLater rather than delete, since the function now running
        // belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        drive(dlg);
    });
    timer->start();
    // As a QPointer the result turns null when the timer is deleted, so the caller can delete what
    // it holds in either case.
    return timer;
}

QPushButton *button(QWidget *dlg, QDialogButtonBox::StandardButton which)
{
    return dlg->findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

// Gives an empty array for a file that cannot be opened, the same as for an empty file. Tests that
// need to know whether a file is there ask QFile::exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The link text expected from the result dialog: percent-encoded in the href, the path as it is in
// the visible part. Both texts go into one arg() call, so a "%2" inside the encoded address is not
// taken for the second marker.
QString fileLink(const QString &path)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), path);
}
} // namespace

// Each test sets the reply of the fake CRA, opens a return in a window and submits through file(),
// which drives the modal dialogs by timers. The test then compares the Outcome, the form in the
// window's document, the files in the run folder and the messages held by CMessageHook. The two
// servers, the certificates and the host live for the whole run; init puts back the settings, the
// replies and the files before each row.
class TestCraFilingEAuthPad : public QObject
{
    Q_OBJECT

    CT1AppConfig m_config;
    // Holds the certificates and the run folder. Declared before the servers, so it is removed
    // after they are gone.
    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<FakeCraSoapServer> m_cra;
    std::unique_ptr<TestTlsServer> m_quillon;
    // Made in initTestCase and deleted in cleanupTestCase; it stays null when the set-up fails
    // earlier, which delete accepts.
    TestReturnHost *m_host = nullptr;

    // Copies of everything seen during one submission, because both dialogs are gone when file()
    // returns.
    struct Outcome
    {
        bool accepted = false;
        // Tells a result dialog with empty texts from no result dialog at all; the five texts mean
        // something only when this is true.
        bool resultShown = false;
        QString title, overview, details, bottom, link;
        QList<TestTlsServer::Request> cra;     // the requests the CRA saw
        QList<TestTlsServer::Request> records; // the filing records sent
    };

    // Given to CraFilingClient as its default run folder, so the success log and the result file
    // are looked for here.
    QString runFolder() const { return m_dir.filePath("run"); }
    QString successLog() const { return runFolder() + "/netfilelog.txt"; }
    QString resultFile() const { return runFolder() + "/netfileresult.txt"; }

    // Returns null when the text cannot be built into a return, with the reason as a warning in
    // the test output, so each caller checks the window before using it.
    Form_Return *openReturn()
    {
        QString error;
        CFamilyTaxData *family = ReturnBuilder::build(QString::fromLatin1(kReturn), &error);
        if (!family)
            qWarning() << error;
        return family ? m_host->presentAReturn(nullptr, family) : nullptr;
    }
    // Looks the form up afresh in the window's document, so the values read are the ones the
    // submission has stored.
    static CTaxData_Form *formOf(Form_Return *w, int type)
    {
        return w->document()->getCurIndvTaxData()->singleForm(ENUMTYPE_FORM(type));
    }
    // Picks the requests for the filing path and keeps their order, so any other request to the
    // same server does not disturb the counts.
    QList<TestTlsServer::Request> filingRecords() const
    {
        QList<TestTlsServer::Request> out;
        for (const TestTlsServer::Request &r : m_quillon->requests())
            if (r.path == "/api/filing")
                out << r;
        return out;
    }

    // Builds the filing dialog for the type on the window, presses its
    // submit button and reads and closes the result dialog when one shows.
    Outcome file(Form_Return *w, int type)
    {
        Outcome seen;
        // The servers keep their requests for the whole run. The counts taken here let mid() below
        // cut off the older ones: with 1 request before the call and 2 after it, mid(1) leaves
        // just the new one.
        const int craBefore = m_cra->requestCount();
        const int recordsBefore = int(filingRecords().size());
        // A small stand-alone text for each form; the tests look for it inside the request body.
        CString statement = type == kEAuth ? "<batch>1</batch>" : "<Detail>1</Detail>";
        {
            // The dialog lives only in this block. What is wanted from it has to be read before
            // the block ends.
            CFormFilingDlg dlg("EF1234", "s3cret", ENUMTYPE_FORM(type), statement, w->document(), w);
            // The record goes out through the window, as the dialog itself only calls the function
            // it is given. The window has to outlive the dialog, since the pointer is captured as
            // it is.
            dlg.setRecordSender([w](int t, bool accepted, const QString &confirmation, const QString &message) {
                return w->sendFilingRecord(t, accepted, confirmation, message);
            });
            dlg.SetStringInfo("Anne Roy", "046454286");
            // Started before exec(), which blocks. It writes into seen by reference, so it must
            // not be left running after this method returns.
            QPointer<QTimer> resultWatch = whenShown<DlgFilingResult>([&seen](DlgFilingResult *result) {
                seen.resultShown = true;
                seen.title = result->windowTitle();
                seen.overview = result->findChild<QLabel *>("lblOverview")->text();
                seen.details = result->findChild<QTextBrowser *>("pteDetails")->toPlainText();
                seen.bottom = result->findChild<QLabel *>("lblBottom")->text();
                seen.link = result->findChild<QLabel *>("lblLink")->text();
                // Closes the result dialog; without this click its event loop would go on and the
                // test would hang.
                button(result, QDialogButtonBox::Ok)->click();
            });
            // The returned pointer can be dropped: exec() below shows the filing dialog, so this
            // timer finds it and deletes itself.
            whenShown<CFormFilingDlg>([](CFormFilingDlg *filing) { button(filing, QDialogButtonBox::Ok)->click(); });
            dlg.exec();
            // A timer left over would write into the dead seen variable when a later test shows a
            // result dialog. If it has already gone, the pointer is null and delete does nothing.
            delete resultWatch.data(); // still waiting: no result dialog came
            seen.accepted = dlg.accepted();
        }
        seen.cra = m_cra->requests().mid(craBefore);
        seen.records = filingRecords().mid(recordsBefore);
        return seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(runFolder()));
        // The certificates come first: both servers load the certificate and key files made here,
        // and the client is given the CA's path.
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        // Set before the first submission, so that the client accepts the servers' certificates.
        // encodeName turns the path into the bytes the file system uses.
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        QWebClient::setTestMode(true);
        m_cra = std::make_unique<FakeCraSoapServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_cra->start());
        m_quillon = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        // Set once and not reset by init, so every filing record in the run gets the same success
        // answer.
        m_quillon->setAnswer(200, "{\"success\":true}", "application/json");
        QVERIFY(m_quillon->startServer());
        ReturnFixtures::startWindowTest(m_config, m_dir.path());
        m_host = new TestReturnHost;
        CraFilingClient::setDefaultRunFolder(runFolder());
        // Fixes the time that the expected texts contain as "2025-04-10 09:30:05"; the PAD's
        // sentDate is compared with the same day.
        CClock::setFixed(QDateTime(QDate(2025, 4, 10), QTime(9, 30, 5)));
    }
    void cleanupTestCase()
    {
        CClock::release();
        // The host goes while the configuration is still set; the configuration is taken away only
        // afterwards.
        delete m_host;
        AppServices::setConfig(nullptr);
    }
    void init()
    {
        ReturnFixtures::startWindowTest(m_config, m_dir.path());
        // Serves the PAD as well as the T1013, whatever its name says. serverDown points it at a
        // closed port, so it has to be set again before each row.
        m_config.T1013SERVER = m_cra->host();
        m_config.MODEDEBUG = false;
        // The PAD request carries this code with a "P" added, as "095P".
        m_config.EfileSoftwareCode = "095";
        m_config.FilingReport = true;
        // The port is asked for each time, because the server chose it when it started.
        m_config.QuillonServer = QStringLiteral("127.0.0.1:%1").arg(m_quillon->port());
        m_config.QuillonEmail = "office@example.ca";
        m_config.QuillonPswd = "pw";
        // An empty reply brings back the canned one of the fake server, which the tests for
        // accepted submissions rely on.
        m_cra->setT1013Reply(QByteArray());
        m_cra->setPadReply(QByteArray());
        // Tests compare the whole log or check that there is none, so nothing from an earlier row
        // may remain.
        QFile::remove(successLog());
        QFile::remove(resultFile());
    }

    // The T1013 is accepted only with exactly one received form and a
    // confirmation number; a refusal stores -1 with the codes joined by ","
    // and shows the error with the link to the codes' page.
    void eauth_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("confirmation");
        QTest::addColumn<QList<QByteArray>>("codes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("codeText");
        using Codes = QList<QByteArray>;
        QTest::newRow("one form, confirmed") << 1 << QByteArray("A13-550") << Codes{"100"} << true << "100";
        // Codes are not needed for acceptance. Without them the details leave out the sentence
        // about returned codes.
        QTest::newRow("confirmed, no codes") << 1 << QByteArray("A13-550") << Codes{} << true << "";
        // This row and the next have a confirmation number, so the count alone refuses them: 0 and
        // 2 are both not 1.
        QTest::newRow("no form counted") << 0 << QByteArray("A13-550") << Codes{} << false << "";
        QTest::newRow("two forms counted") << 2 << QByteArray("A13-550") << Codes{"100"} << false << "100";
        QTest::newRow("refused") << 0 << QByteArray() << Codes{"a", "b"} << false << "a,b";
    }
    void eauth()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, confirmation);
        QFETCH(QList<QByteArray>, codes);
        QFETCH(bool, accepted);
        QFETCH(QString, codeText);
        m_cra->setT1013Reply(t1013Reply(count, confirmation, codes));
        Form_Return *w = openReturn();
        QVERIFY(w);
        const Outcome o = file(w, kEAuth);

        // Exactly one request for each submission; a repeated post would be caught here.
        QCOMPARE(o.cra.size(), 1);
        QCOMPARE(o.cra[0].path, QByteArray("/ebci/tdws/esub/services/TRISWebService"));
        // The statement stands between the file tags as it was given, with its own tags unescaped.
        QVERIFY(o.cra[0].body.contains("<type>2024</type><file><batch>1</batch></file>"));
        QVERIFY(o.cra[0].body.contains("<wsse:Username>EF1234</wsse:Username>"));
        QCOMPARE(o.accepted, accepted);

        // The parser's response text: "response codes: " and each code
        // followed by one blank.
        QString response = QStringLiteral("response codes: ");
        // The codes "a" and "b" give "response codes: a b " with the blank at the end, and no
        // codes give "response codes: ". The comparisons below keep that last blank.
        for (const QByteArray &c : codes)
            response += QString::fromLatin1(c) + QLatin1Char(' ');
        // A refusal is reported as well, with another status, so the count is 1 in every row.
        QCOMPARE(o.records.size(), 1);
        const QUrlQuery record(QString::fromUtf8(o.records[0].body));
        QCOMPARE(record.queryItemValue("form"), QStringLiteral("T1013"));
        QCOMPARE(record.queryItemValue("status"), accepted ? QStringLiteral("30100") : QStringLiteral("30110"));

        CTaxData_Form *t1013 = formOf(w, kEAuth);
        if (accepted) {
            QCOMPARE(t1013->value("filingStatus").toString(), QStringLiteral("1"));
            QCOMPARE(t1013->value("confirmation").toString(), QStringLiteral("A13-550"));
            const QString overview = QStringLiteral("T1013 is submitted successfully. Time: 2025-04-10 09:30:05");
            QVERIFY(o.resultShown);
            QCOMPARE(o.title, QStringLiteral("T1013 Filing Result"));
            QCOMPARE(o.overview, overview);
            // The details are HTML: their line ends flow as blanks.
            QCOMPARE(o.details, overview + " The confirmation number is A13-550"
                                    + (codeText.isEmpty() ? QString() : " Filing services return these codes: 100"));
            QCOMPARE(o.link, fileLink(successLog()));
            // The whole file is compared, so a second block or a missing blank line fails. For the
            // code "100" the last text line is "Msg: response codes: 100 ", with the blank of the
            // response kept.
            QCOMPARE(QString::fromUtf8(readAll(successLog())),
                     "Time: 2025-04-10 09:30:05 \nName: Anne Roy\nResult: " + overview
                         + "\nConfirmation: A13-550\nMsg: " + response + "\n\n\n");
            QVERIFY(CMessageHook::shown().isEmpty());
        } else {
            QCOMPARE(t1013->value("filingStatus").toString(), QStringLiteral("-1"));
            // Joined by commas here, while the response text separates the same codes by blanks.
            // With no codes the stored message is empty.
            QCOMPARE(t1013->value("message").toString(), codeText);
            // A refused T1013 is told in a message box; a refused PAD, in padRefused, gets the
            // result dialog.
            QVERIFY(!o.resultShown);
            QVERIFY(!QFile::exists(successLog()));
            const QList<CMessageHook::Shown> shown = CMessageHook::shown();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].title, QStringLiteral("Online Filing Error Occured"));
            const QStringList lines = shown[0].text.split('\n');
            // The count is checked first because the lines are then read by index up to 4.
            QCOMPARE(lines.size(), 5);
            QCOMPARE(lines[0], QStringLiteral("T1013 submission failed. The error message is:"));
            QCOMPARE(lines[1], response);
            QCOMPARE(lines[2], "The error codes are [" + codeText + "].");
            QCOMPARE(lines[3], QStringLiteral("To find out what the error code means, follow the link below"));
            // Only the scheme and the end of the link are compared, so the host can change without
            // breaking the test.
            QVERIFY(lines[4].startsWith("https://"));
            QVERIFY(lines[4].endsWith("/faq/index.php?action=artikel&cat=6&id=35&artlang=en"));
        }
    }

    // A refusal after an accepted T1013 keeps the accepted status.
    void eauthRefusalKeepsSuccess()
    {
        // Both submissions use this one window, since the status to be kept lies in its document.
        Form_Return *w = openReturn();
        QVERIFY(w);
        QVERIFY(file(w, kEAuth).accepted); // the canned reply: one form, "A13-550"
        m_cra->setT1013Reply(t1013Reply(0, QByteArray(), {"a"}));
        QVERIFY(!file(w, kEAuth).accepted);
        CTaxData_Form *t1013 = formOf(w, kEAuth);
        // On a fresh return the same kind of refusal stores "-1", as eauth shows; here the "1" and
        // its number have to survive.
        QCOMPARE(t1013->value("filingStatus").toString(), QStringLiteral("1"));
        QCOMPARE(t1013->value("confirmation").toString(), QStringLiteral("A13-550"));
    }

    // An accepted PAD: the request's keys, the confirmation and the note in
    // the return's PAD form, one success-log block, the filing record and
    // the result dialog linked to the success log.
    void padAccepted()
    {
        Form_Return *w = openReturn();
        QVERIFY(w);
        const Outcome o = file(w, kPad);

        QCOMPARE(o.cra.size(), 1);
        QCOMPARE(o.cra[0].path, QByteArray("/ebci/rjpt/epads_ws/services/PadService"));
        const QByteArray body = o.cra[0].body;
        QVERIFY(body.contains("<padrq:TransmitterEfilerNumber>EF1234</padrq:TransmitterEfilerNumber>"));
        QVERIFY(body.contains("<padrq:SoftwareIdentifier>095P</padrq:SoftwareIdentifier>"));
        // A fixed date of its own, not the day of the fixed clock, which is 2025-04-10.
        QVERIFY(body.contains("<padrq:SoftwareRevisionDate>2025-03-27</padrq:SoftwareRevisionDate>"));
        QVERIFY(body.contains("<padrq:TaxpayerSocialInsuranceNumber>046454286</padrq:TaxpayerSocialInsuranceNumber>"));
        QVERIFY(body.contains("<Detail>1</Detail>"));
        QVERIFY(o.accepted);

        // The canned reply: confirmation "PAD-2024-9", code "000" and the
        // message "Agreement received." followed by "\n".
        CTaxData_Form *pad = formOf(w, kPad);
        QCOMPARE(pad->value("confirmation").toString(), QStringLiteral("PAD-2024-9"));
        // The day comes from the fixed clock, and the note below has the full time of the same
        // clock.
        QCOMPARE(pad->value("sentDate").toDate(), QDate(2025, 4, 10));
        QCOMPARE(pad->value("note").toString(),
                 QStringLiteral("You sent a PAD at 2025-04-10 09:30:05, confirmation number [PAD-2024-9]."));

        const QString overview = QStringLiteral("T183-PAD is submitted successfully. Time: 2025-04-10 09:30:05");
        QVERIFY(o.resultShown);
        QCOMPARE(o.title, QStringLiteral("T183-PAD Filing Result"));
        QCOMPARE(o.overview, overview);
        QCOMPARE(o.details,
                 overview + " The confirmation number is PAD-2024-9 Filing services return these codes: 000");
        QCOMPARE(o.link, fileLink(successLog()));
        // The message brings its own line end, which the log keeps before its three closing ones.
        // That makes four here, against three in the T1013 log.
        QCOMPARE(QString::fromUtf8(readAll(successLog())),
                 "Time: 2025-04-10 09:30:05 \nName: Anne Roy\nResult: " + overview
                     + "\nConfirmation: PAD-2024-9\nMsg: Agreement received.\n\n\n\n");

        QCOMPARE(o.records.size(), 1);
        const QUrlQuery record(QString::fromUtf8(o.records[0].body));
        // The record names the form without the hyphen, while titles and texts say "T183-PAD".
        QCOMPARE(record.queryItemValue("form"), QStringLiteral("T183PAD"));
        QCOMPARE(record.queryItemValue("status"), QStringLiteral("30100"));
        // Fully decoded, so the comparison does not depend on which characters the sender has
        // percent-encoded.
        QCOMPARE(record.queryItemValue("confirmation_code", QUrl::FullyDecoded), QStringLiteral("PAD-2024-9"));
        QVERIFY(CMessageHook::shown().isEmpty());
    }

    // A refused PAD leaves the return's PAD form as it was; only the filing
    // record goes out, and the result dialog points at the result file.
    void padRefused()
    {
        m_cra->setPadReply(padRefusedReply());
        Form_Return *w = openReturn();
        QVERIFY(w);
        const Outcome o = file(w, kPad);
        QVERIFY(!o.accepted);

        CTaxData_Form *pad = formOf(w, kPad);
        // Unlike the T1013, which stores -1 and the codes, a refused PAD writes nothing into its
        // form. QString treats null and empty as equal, so either passes.
        QCOMPARE(pad->value("confirmation").toString(), QString());
        QCOMPARE(pad->value("note").toString(), QString());
        QVERIFY(!QFile::exists(successLog()));
        // The refusal still goes out as a record, with the same refused status as for the T1013.
        QCOMPARE(o.records.size(), 1);
        QCOMPARE(QUrlQuery(QString::fromUtf8(o.records[0].body)).queryItemValue("status"), QStringLiteral("30110"));

        QVERIFY(o.resultShown);
        QCOMPARE(o.title, QStringLiteral("T183-PAD Filing Result"));
        QCOMPARE(o.overview, QStringLiteral("Online Filing Error Occured"));
        // "T183-PAD submission failed. The error message is:\n" + the two
        // messages each followed by "\n" + "\nThe error codes are [a,b]."
        // flowing as one paragraph.
        QCOMPARE(o.details, QStringLiteral("T183-PAD submission failed. The error message is: The account is closed. "
                                           "Call the bank. The error codes are [a,b]."));
        QCOMPARE(o.bottom, QStringLiteral("Check filing result file"));
        // There is no success log to point at, so the link leads to the file that holds the reply.
        QCOMPARE(o.link, fileLink(resultFile()));
        // The reply is stored with its tags, so a code can be looked up there in its XML form.
        QVERIFY(readAll(resultFile()).contains("<ResponseCode>b</ResponseCode>"));
        QVERIFY(CMessageHook::shown().isEmpty());
    }

    // No answer from the CRA (nothing listens on the port): the error code,
    // nothing in the return, no filing record, no success log.
    void serverDown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("form");
        QTest::newRow("E-Auth") << kEAuth << "T1013";
        QTest::newRow("PAD") << kPad << "T183-PAD";
    }
    void serverDown()
    {
        QFETCH(int, type);
        QFETCH(QString, form);
        // Listening for a moment makes the system hand out a free port. Once closed, nobody
        // answers there and the connection fails without a long wait.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // The port has to be read before close(), after which serverPort() gives 0.
        m_config.T1013SERVER = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        Form_Return *w = openReturn();
        QVERIFY(w);
        const Outcome o = file(w, type);

        QVERIFY(!o.accepted);
        // The fake CRA is still running, so an empty list shows that the dialog used the changed
        // address.
        QVERIFY(o.cra.isEmpty());
        // With no answer from the CRA there is neither an acceptance nor a refusal to report, in
        // contrast to padRefused.
        QVERIFY(o.records.isEmpty());
        QVERIFY(!o.resultShown);
        QVERIFY(!QFile::exists(successLog()));
        const QList<CMessageHook::Shown> shown = CMessageHook::shown();
        QCOMPARE(shown.size(), 1);
        // Another title than for a refusal, which says "Online Filing Error Occured".
        QCOMPARE(shown[0].title, QStringLiteral("Online Filing Failed"));
        // The post fails: code -10.
        QCOMPARE(shown[0].text, form + " form submission failed. The error code is -10.");
        CTaxData_Form *f = formOf(w, type);
        // Looks at a field that an accepted submission of the form fills: filingStatus for the
        // T1013, note for the PAD, as the tests above show.
        QCOMPARE(f->value(type == kEAuth ? "filingStatus" : "note").toString(), QString());
        QCOMPARE(f->value("confirmation").toString(), QString());
    }
};

// The application is made before the test object and so destroyed after it; the servers and other
// members go while it still exists.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestCraFilingEAuthPad t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_crafilingeauthpad.moc"
