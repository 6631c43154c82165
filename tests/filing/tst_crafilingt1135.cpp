// The T1135 online filing end to end on a real return window: the filing
// dialog, the CRA terms and the T1135 request against the fake CRA service,
// the filing record against a document-service stand-in (both TLS on
// 127.0.0.1 with a CA made by the test), the status stored in the return,
// the success log and the result dialog, each dialog driven through its
// widgets.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QApplication>
#include <QtTest>

#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CFormFilingDlg.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CertificationFlags.h"
#include "CTaxData_Form.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "ReturnT1135Command.h"
#include "support/CraFilingTestBed.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"

namespace {
// The return that the tests start from, as a script for ReturnBuilder. It ends with a newline
// because tests append more script straight after it, either kT1135 or a bare "form 101". The name
// and the number come back in expected texts such as "Anne Roy (046454286)", so a change here must
// be carried into those checks.
const char *const kReturn = "jurisdiction 14\n"
                            "form 1\n"
                            "set firstName Anne\nset lastName Roy\nset sin 046454286\n"
                            "set dateOfBirth 1980-05-17\nset maritalStatus 5\nset netfileAccessCode AB12CD34\n";
// 60,000 + 40,000.01 = 100,000.01 of foreign property, above the $100,000
// threshold, and every identity field: a T1135 without findings.
const char *const kT1135 = "form 101\n"
                           "set firstName Anne\nset lastName Roy\nset sin 046454286\n"
                           "set address1 \"1 Main St\"\nset city Ottawa\nset province ON\nset postalCode \"K1A 0B1\"\n"
                           "set fundsAbroad 60000\nset realProperty 40000.01\n";
} // namespace

using Bed = CraFilingTestBed;

// The tests share one test bed and one configuration, so the request lists of the fake services
// grow from test to test. A test therefore notes the counts first and looks at what was added
// after them. The usual order is to open a return, arrange the answers to the dialogs, run the
// command, and then check the requests, the stored values and the files.
class TestCraFilingT1135 : public QObject
{
    Q_OBJECT

    using ResultSeen = Bed::ResultSeen;

    // Declared before the bed and so destroyed after it, since the bed is started with a pointer
    // to this object.
    CT1AppConfig m_config;
    Bed m_bed;

    // Builds the return from the script and opens it in a window of the bed's host. A script that
    // does not build gives a warning with the builder's error and a null result, so callers check
    // the pointer before they use it.
    Form_Return *openReturn(const QString &text)
    {
        QString error;
        CFamilyTaxData *family = ReturnBuilder::build(text, &error);
        if (!family)
            qWarning() << error;
        return family ? m_bed.host().presentAReturn(nullptr, family) : nullptr;
    }
    // Looks the form up through the window's document, so the checks read what the return itself
    // holds after the command has run.
    static CTaxData_Form *t1135Of(Form_Return *w)
    {
        return w->document()->getCurIndvTaxData()->singleForm(FORM_T1135);
    }
    // OK on the filing dialog, the terms answered (ticked and OK, or
    // Cancel), the result dialog read and closed.
    void driveFiling(bool agree, ResultSeen &seen)
    {
        // Must be called before the command runs, because the handler does its work while the
        // command has its dialogs open. It keeps a reference to seen, which therefore has to
        // outlive the run.
        Bed::whenShown<CFormFilingDlg>([agree, &seen](CFormFilingDlg *filing) {
            // The answer to the terms is arranged before OK is clicked, so that it is already
            // waiting when the terms dialog comes up.
            Bed::answerTerms(agree, seen);
            Bed::button(filing, QDialogButtonBox::Ok)->click();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The later tests need the CRA service, the document service and the return window, so a
        // failed start ends the run here with the bed's own error text.
        QVERIFY2(m_bed.start(Bed::OwnRunFolder | Bed::DocumentService | Bed::ReturnHost, &m_config),
                 qPrintable(m_bed.error()));
    }
    void cleanupTestCase()
    {
        // The services stop first. The configuration is a member of this object, so AppServices
        // must let go of it before the object is destroyed.
        m_bed.stop();
        AppServices::setConfig(nullptr);
    }
    // Qt Test runs this before each test function and again before each data row. The three fields
    // are set after prepareConfig() so that their values are the ones in force.
    void init()
    {
        m_bed.prepareConfig(m_config);
        m_config.NETFILESERVER = m_bed.cra().host();
        // The filing request carries this code with an M added: 097 becomes 097M in the SoftwareID
        // that accepted() checks.
        m_config.NetfileSoftwareCode = "097";
        // refused() switches the fake service to a refusal, so the accepting reply is put back
        // before each test.
        m_bed.cra().setT1135(FakeCraSoapServer::T1135::Accepted);
    }

    // Accepted: status 1 with the confirmation number, one success-log
    // block, the filing record "accepted" and the result dialog linked to
    // the success log.
    void accepted()
    {
        Form_Return *w = openReturn(QString::fromLatin1(kReturn) + kT1135);
        QVERIFY(w);
        // Earlier tests have left requests in the same list. With a count of 5 here, mid(5) below
        // would give just the requests of this run.
        const int craBefore = m_bed.cra().requestCount();
        const int recordsBefore = int(m_bed.filingRecords().size());
        ResultSeen seen;
        driveFiling(true, seen);
        QCOMPARE(ReturnT1135Command::run(*w), 0);

        const QList<TestTlsServer::Request> cra = m_bed.cra().requests().mid(craBefore);
        // One request for the terms and one for the filing, in that order. The size is checked
        // first because a failed QCOMPARE leaves the function, which keeps the indexing below
        // within the list.
        QCOMPARE(cra.size(), 2);
        QVERIFY(cra[0].body.contains("<t1rq:TermsAndConditionsRequest/>"));
        QCOMPARE(cra[1].path, QByteArray("/ebci/efes/frrms/ws/services/FileFormService"));
        QVERIFY(cra[1].body.contains("<t1rq:AgreementIndicator>1</t1rq:AgreementIndicator>"));
        QVERIFY(cra[1].body.contains("<tp:TaxpayerSocialInsuranceNumber>046454286</tp:TaxpayerSocialInsuranceNumber>"));
        QVERIFY(cra[1].body.contains("<t1135:SoftwareID>097M</t1135:SoftwareID>"));

        CTaxData_Form *t1135 = t1135Of(w);
        QCOMPARE(t1135->value("filingStatus").toString(), QStringLiteral("1"));
        QCOMPARE(t1135->value("confirmation").toString(), QString::fromLatin1(FakeCraSoapServer::kConfirmation));

        // The whole file is compared, so a second block or a remainder of an earlier test would
        // fail too. The CRA message keeps its own line ends (\r\n), and three plain newlines close
        // the block. The times are exact because the expected texts rely on a clock standing at
        // 09:30:05.
        QCOMPARE(QString::fromUtf8(ReturnFixtures::bytesOf(m_bed.successLog())),
                 QStringLiteral("Time: 2025-04-10 09:30:05 \n"
                                "Name: Anne Roy\n"
                                "Result: T1135 is submitted successfully. Time: 2025-04-10 09:30:05\n"
                                "Confirmation: FT1135-24-0093817\n"
                                "Msg: Your T1135 information return has been received.\r\n"
                                "Keep the confirmation number for your records.\r\n\n\n\n"));

        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("T1135 Web Service Result"));
        QCOMPARE(seen.overview, QStringLiteral("T1135 is submitted successfully. Time: 2025-04-10 09:30:05"));
        QVERIFY(seen.details.startsWith("Your T1135 information return has been received."));
        QCOMPARE(seen.link, Bed::fileLink(m_bed.successLog()));

        const QList<TestTlsServer::Request> records = m_bed.filingRecords().mid(recordsBefore);
        QCOMPARE(records.size(), 1);
        // The record is posted as form fields, so its body can be read as a URL query.
        const QUrlQuery fields(QString::fromUtf8(records[0].body));
        QCOMPARE(fields.queryItemValue("status"), QStringLiteral("30100"));
        QCOMPARE(fields.queryItemValue("form"), QStringLiteral("T1135"));
        // The social insurance number is masked in the record: 046454286 keeps its first digit and
        // its last three, with five asterisks between them, which gives 0*****286. FullyDecoded is
        // asked for because the default decoding may leave some characters percent-encoded.
        QCOMPARE(fields.queryItemValue("licdata", QUrl::FullyDecoded), QStringLiteral("0*****286"));
        QCOMPARE(fields.queryItemValue("confirmation_code", QUrl::FullyDecoded), QString::fromLatin1(FakeCraSoapServer::kConfirmation));
        QVERIFY(CMessageHook::shown().isEmpty());
    }

    // Refused: status -1 with the overview, the error codes in it, no
    // success log, the filing record "not accepted" and the link to the
    // filing result file.
    void refused()
    {
        // Set before the run, since the fake service answers while the command is running.
        m_bed.cra().setT1135(FakeCraSoapServer::T1135::Refused);
        Form_Return *w = openReturn(QString::fromLatin1(kReturn) + kT1135);
        QVERIFY(w);
        const int recordsBefore = int(m_bed.filingRecords().size());
        ResultSeen seen;
        driveFiling(true, seen);
        // The command returns 0 for a refused filing as well as for an accepted one. The outcome
        // has to be read from filingStatus, which is 1 or -1.
        QCOMPARE(ReturnT1135Command::run(*w), 0);

        // The code shown is 1103, although the ErrorCode element in the result file holds 103. The
        // number in the overview is therefore not the text of that element alone.
        const QString overview =
            QStringLiteral("Anne Roy submission failed. \nThe error codes are [1103].\nTime: 2025-04-10 09:30:05");
        CTaxData_Form *t1135 = t1135Of(w);
        QCOMPARE(t1135->value("filingStatus").toString(), QStringLiteral("-1"));
        QCOMPARE(seen.overview, overview);
        QVERIFY(seen.details.contains("The filer's S.I.N. <b>does not match</b> our records."));
        QCOMPARE(seen.link, Bed::fileLink(m_bed.resultFile()));
        // accepted() runs earlier and writes this log, so the check depends on the log being
        // cleared between tests.
        QVERIFY(!QFile::exists(m_bed.successLog()));
        QVERIFY(ReturnFixtures::bytesOf(m_bed.resultFile()).contains("<t1rsp:ErrorCode>103</t1rsp:ErrorCode>"));
        const QList<TestTlsServer::Request> records = m_bed.filingRecords().mid(recordsBefore);
        QCOMPARE(records.size(), 1);
        // An accepted filing is recorded with 30100, a refused one with 30110.
        QCOMPARE(QUrlQuery(QString::fromUtf8(records[0].body)).queryItemValue("status"), QStringLiteral("30110"));
    }

    // Declining the terms: the terms request only, no message, no status,
    // no filing record, no log.
    void termsDeclined()
    {
        Form_Return *w = openReturn(QString::fromLatin1(kReturn) + kT1135);
        QVERIFY(w);
        const int craBefore = m_bed.cra().requestCount();
        const int recordsBefore = int(m_bed.filingRecords().size());
        ResultSeen seen;
        driveFiling(false, seen);
        QCOMPARE(ReturnT1135Command::run(*w), 0);
        // The one added request is the one for the terms, which have to be fetched before they can
        // be declined.
        QCOMPARE(m_bed.cra().requestCount(), craBefore + 1);
        QVERIFY(!seen.shown);
        QVERIFY(CMessageHook::shown().isEmpty());
        // The status was not touched: an empty text, neither 1 nor -1.
        QCOMPARE(t1135Of(w)->value("filingStatus").toString(), QString());
        QCOMPARE(int(m_bed.filingRecords().size()), recordsBefore);
        QVERIFY(!QFile::exists(m_bed.successLog()));
    }

    // The terms cannot be fetched: "Msg: ...; Code: ..." and nothing more.
    void termsUnreadable()
    {
        // From here on the service answers the terms request with something that cannot be parsed
        // as XML.
        m_bed.cra().setTerms(FakeCraSoapServer::Terms::NotXml);
        Form_Return *w = openReturn(QString::fromLatin1(kReturn) + kT1135);
        QVERIFY(w);
        const int craBefore = m_bed.cra().requestCount();
        // Just the filing dialog is driven. The run stops at the unreadable terms, so no terms
        // dialog comes up that would need an answer.
        Bed::whenShown<CFormFilingDlg>([](CFormFilingDlg *filing) { Bed::button(filing, QDialogButtonBox::Ok)->click(); });
        QCOMPARE(ReturnT1135Command::run(*w), 0);
        // Put back before the first check on the results, because a failed check leaves the
        // function at once and the later tests need terms they can read.
        m_bed.cra().setTerms(FakeCraSoapServer::Terms::WithLink);
        QCOMPARE(m_bed.cra().requestCount(), craBefore + 1);
        QCOMPARE(CMessageHook::lastText(),
                 QStringLiteral("Msg: unknown response error parses Netfile Term failed.\n; Code: 51."));
        QCOMPARE(t1135Of(w)->value("filingStatus").toString(), QString());
    }

    // Cancel is the default button: Return closes the dialog, nothing is sent.
    void returnKeyCancels()
    {
        Form_Return *w = openReturn(QString::fromLatin1(kReturn) + kT1135);
        QVERIFY(w);
        const int craBefore = m_bed.cra().requestCount();
        // Starts as false, so the test also fails if the filing dialog never comes up.
        bool closedRejected = false;
        Bed::whenShown<CFormFilingDlg>([&closedRejected](CFormFilingDlg *filing) {
            QCOMPARE(filing->windowTitle(), QStringLiteral("Submit T1135"));
            QCOMPARE(Bed::button(filing, QDialogButtonBox::Ok)->text(), QStringLiteral("Submit T1135"));
            QCOMPARE(filing->findChild<QLabel *>("lbl1")->text(), QStringLiteral("File T1135 Online"));
            QCOMPARE(filing->findChild<QLabel *>("lbl2")->text(),
                     QStringLiteral("This filing is for <b>Anne Roy (046454286)</b>"));
            // The key goes to the dialog and not to one of its buttons, so the default button
            // decides what happens.
            QTest::keyClick(filing, Qt::Key_Return);
            // Both conditions are needed. QDialog's result is 0, the value of Rejected, even
            // before the dialog is closed, so the result alone would not show that the key did
            // anything.
            closedRejected = !filing->isVisible() && filing->result() == QDialog::Rejected;
        });
        QCOMPARE(ReturnT1135Command::run(*w), 0);
        QVERIFY(closedRejected);
        QCOMPARE(m_bed.cra().requestCount(), craBefore);
    }

    // The command's own refusals: no T1135, and a T1135 with findings (its
    // validation dialog, no filing dialog).
    void refusals()
    {
        Form_Return *w = openReturn(QString::fromLatin1(kReturn));
        QVERIFY(w);
        const int craBefore = m_bed.cra().requestCount();
        // The return has no form 101, which ends the command with 111 and a message.
        QCOMPARE(ReturnT1135Command::run(*w), 111);
        QCOMPARE(CMessageHook::lastText(), ReturnT1135Command::noT1135Text());

        // Forgets the first message, so that the count of 1 below belongs to the second run.
        CMessageHook::clearShown();
        // A form 101 without a single field set: the form exists, but its validation has findings,
        // and the command ends with 118.
        Form_Return *w2 = openReturn(QString::fromLatin1(kReturn) + "form 101\n");
        QVERIFY(w2);
        QCOMPARE(ReturnT1135Command::run(*w2), 118);
        const QList<CMessageHook::Shown> shown = CMessageHook::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, CMessageHook::Custom);

        // The certification switch off: the pre-certified notice with its link.
        CMessageHook::clearShown();
        // The flag is static and outlives this test. It is set back right after the run, before a
        // failed check could leave the function, and the return code is kept in rc for that
        // reason. The same window gave 118 a moment ago and gives 110 now, so the certification is
        // tested ahead of the findings.
        CertificationFlags::s_bT1135NetfileCert = false;
        const int rc = ReturnT1135Command::run(*w2);
        CertificationFlags::s_bT1135NetfileCert = true;
        QCOMPARE(rc, 110);
        QCOMPARE(CMessageHook::shown().size(), 1);
        QCOMPARE(CMessageHook::shown()[0].title, QStringLiteral("Corvella pre-certified version"));
        QVERIFY(CMessageHook::shown()[0].text.contains("/faq/index.php?action=artikel&cat=6&id=16&artlang=en"));
        // The count from the start of the test still holds, so none of the three refusals reached
        // the CRA service.
        QCOMPARE(m_bed.cra().requestCount(), craBefore);
    }

    // Test mode asks for the test case first; a number goes into the
    // envelope, anything else gives none.
    void testCase_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("inEnvelope");
        QTest::newRow("number") << "7" << true;
        // The answer contains the digit 7, so the row would fail if the number were picked out of
        // the text and not refused as a whole.
        QTest::newRow("not a number") << "x7" << false;
    }
    void testCase()
    {
        QFETCH(QString, answer);
        QFETCH(bool, inEnvelope);
        m_config.MODEDEBUG = true;
        Form_Return *w = openReturn(QString::fromLatin1(kReturn) + kT1135);
        QVERIFY(w);
        const int craBefore = m_bed.cra().requestCount();
        // Queued before the run, because the prompt takes its answer while the command is running.
        CMessageHook::pushInput(answer);
        ResultSeen seen;
        driveFiling(true, seen);
        QCOMPARE(ReturnT1135Command::run(*w), 0);
        // value(0) gives a default entry when no message was shown, so a missing prompt fails the
        // comparison and does not index an empty list.
        QCOMPARE(CMessageHook::shown().value(0).title, QStringLiteral("test ID"));
        const QList<TestTlsServer::Request> cra = m_bed.cra().requests().mid(craBefore);
        QCOMPARE(cra.size(), 2);
        // Both rows look for the same element with the value 7 and differ in whether it should be
        // there.
        QCOMPARE(cra[1].body.contains("<comm:TestCaseIdentifier>7</comm:TestCaseIdentifier>"), inEnvelope);
        QVERIFY(seen.link.contains("netfileresult") == false);
        QVERIFY(QFile::exists(m_bed.runFolder() + "/netfileresult.ws"));
    }
};

int main(int argc, char **argv)
{
    // The application object has to exist before any widget is made. It is also declared before
    // the test object, so it is destroyed after it.
    QApplication app(argc, argv);
    TestCraFilingT1135 t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_crafilingt1135.moc"
