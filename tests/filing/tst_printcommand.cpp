// The print command on a real return window: the options dialog and its
// flags, the save before the print, the engine's PDF read back with
// pdftotext, the messages of the failures, the after-print dialog with its
// e-delivery and the client-letter template against a local HTTPS server,
// and the print of one form. The engine runs in the real JDK (one VM for the
// whole process).
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QUrl>
#include <memory>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DlgPrintOption_Info.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "FormTypes.h"
#include "JavaVMEnv.h"
#include "QWebClient.h"
#include "ReturnPrintCommand.h"
#include "TaxDataItems.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"
#include "support/TestReturnHost.h"
#include "support/TestTlsServer.h"


using RF = ReturnFixtures;

// Drives a Form_Return through its print commands and checks the outcome from outside: messages
// recorded by CMessageHook, lines in the engine's log, files on disk and requests at the local
// server. A case queues its message answers and dialog handlers first, because the print call
// blocks in modal dialogs until they act, and then reads the results. The window, its tax data,
// the server and the Java VM are shared, so changes to the document carry over to later cases,
// while init() sets the configuration again. Slots run in declaration order, and
// engineStartFails() must stay ahead of the first case that starts the VM.
class TestPrintCommand : public QObject
{
    Q_OBJECT

    CT1AppConfig m_config;
    // Holds the returns, certificates, engine log and control file; the directory is removed with
    // its contents when this object is destroyed.
    QTemporaryDir m_dir;
    QString m_log;
    QString m_control;
    TestReturnHost *m_host = nullptr;
    Form_Return *m_window = nullptr;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;

    // The name has a space and a non-ASCII letter on purpose, so each print into this folder also
    // exercises path conversion on the way to the engine. No case creates the folder itself.
    QString pdfFolder() const { return m_dir.filePath(QStringLiteral("Impressions Zoë")); }
    // Zoë Tremblay, single, one T4 of 52,000.00 employment income: her
    // total income (line 15000) is 52,000.00.
    // One window for every case (building one takes a while); each case
    // gives it the file name it saves under.
    Form_Return *openReturn(TestReturnHost &, const QString &name, bool save = true)
    {
        // Built on the first call only. Later calls get the same document with whatever earlier
        // cases changed in it, so a case must set the values it depends on.
        if (!m_window) {
            CFamilyTaxData *family = RF::newSingle(QStringLiteral("Zoë"), QStringLiteral("Tremblay"));
            STRUCT_SLIPDATA_ITEM_2004 *t4 = family->NewSlipData(SLIP_T4, 0, 0);
            t4->pSlip->setValue(QStringLiteral("box14"), 52000.0);
            m_window = m_host->presentAReturn(nullptr, family);
        }
        Form_Return *w = m_window;
        QFileInfo fi(m_dir.filePath(name));
        w->setFilepath(&fi);
        // With save false the window has a path but this helper writes no file there;
        // cancelPrintsNothing() needs that to tell whether the command saved.
        if (save)
            w->saveReturnFile(false);
        return w;
    }
    // Ticks the given boxes in the options dialog once it shows and presses
    // "Generate Print" (or "Cancel").
    static void answerOptions(QStringList boxes, bool print = true)
    {
        // The handler runs after this function has returned, so the list and the flag are captured
        // by value; references would dangle. Call this before the command that opens the dialog,
        // which does not return until the dialog closes.
        RF::whenModal([boxes, print](QWidget *dlg) {
            // A click toggles, so naming a box that starts ticked would clear it. fld_ClientLetter
            // starts from PrntClientLetter, which init() sets to 0 for this reason.
            for (const QString &b : boxes)
                dlg->findChild<QAbstractButton *>(b)->click();
            dlg->findChild<QPushButton *>(print ? "btnPrint" : "btnCancel")->click();
        });
    }
    // Closes the after-print dialog once it shows (after the options dialog,
    // when there is one). email: the address it must propose; send: press
    // "E-Delivery" instead of "Close".
    static void answerAfterPrint(const QString &email = QString(), bool send = false)
    {
        RF::whenModal([email, send](QWidget *dlg) {
            // The handler fires for whichever modal comes up, so it identifies the dialog by class
            // name. On another dialog it queues itself again with the same arguments and leaves
            // that dialog to the handler from answerOptions().
            if (!dlg->inherits("DlgQuillonAfterPrint")) {
                // Still the options dialog: wait for the next one.
                answerAfterPrint(email, send);
                return;
            }
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Generate Printable Return File"));
            if (!email.isEmpty())
                QCOMPARE(dlg->findChild<QLineEdit *>("edtToEmail")->text(), email);
            auto *box = dlg->findChild<QDialogButtonBox *>("buttonBox");
            // The dialog uses the standard Ok button for "E-Delivery" and the standard Cancel
            // button for "Close", so they are looked up by role and not by label.
            box->button(send ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
    }
    int requestsTo(const QByteArray &path) const
    {
        // Counts over the server's whole list of requests, which spans cases. Callers therefore
        // take the count before the print and compare with before + 1, not with 1.
        int n = 0;
        for (const TestTlsServer::Request &r : m_server->requests())
            n += r.path == path ? 1 : 0;
        return n;
    }
    QStringList takeLog()
    {
        // Reading also deletes the log, so each call returns only what was written since the last
        // one. A missing file gives an empty list, which is how cases prove that the engine was
        // not called.
        QFile f(m_log);
        QStringList lines;
        if (f.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.close();
        QFile::remove(m_log);
        return lines;
    }
    // Returns the first matching line, or an empty string if there is none; a comparison with an
    // expected line then fails and shows the gap.
    QString lineOf(const QStringList &log, const QString &start)
    {
        for (const QString &l : log)
            if (l.startsWith(start))
                return l;
        return QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath("engine.log");
        m_control = m_dir.filePath("engine.control");
        // Set here, ahead of any engine start, because the engine runs inside this process and
        // shares its environment. takeLog() and failures() work on the same two paths.
        qputenv("CORVELLA_ENGINE_LOG", m_log.toUtf8());
        qputenv("CORVELLA_ENGINE_CONTROL", m_control.toUtf8());
        RF::startWindowTest(m_config, m_dir.path());
        m_host = new TestReturnHost;
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        // Names the CA certificate made for this run, so that the client can verify the local
        // server's certificate, which no public authority has signed.
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());
        QWebClient::setTestMode(true);
    }
    void cleanupTestCase()
    {
        // The configuration is in place while the host is torn down, and cleared afterwards so
        // that no pointer to this object's member stays registered.
        AppServices::setConfig(&m_config);
        delete m_host;
        AppServices::setConfig(nullptr);
    }
    void init()
    {
        // Qt Test calls init() before every case and every data row, so a case may change the
        // settings below without restoring them. ClientLetterFetched and
        // CustomizedClientLetter_Ver are not among them; the client-letter cases set those
        // themselves.
        RF::startWindowTest(m_config, m_dir.path());
        m_config.JAVACLASSPATH = QString(JavaVMEnv::builtClassPath());
        m_config.JVMPATH = JavaVMEnv::defaultJvmPath();
        m_config.PDFPATH = QStringLiteral("/engine/pdf");
        m_config.XMLPATH = QStringLiteral("/engine/xml");
        m_config.RetPdfPath = pdfFolder();
        m_config.PdfPathSameAsRet = 0;
        m_config.PrntClientLetter = 0;
        m_config.MODEDEBUG = false;
        // Only host and port, without the scheme. It is read from the running server because the
        // port belongs to this run.
        m_config.QuillonServer = QUrl(m_server->url()).authority();
        m_config.QuillonMsgKey = "ABCDEFGHIJKL0123456789MN";
        m_config.QuillonEmail = "office@example.ca";
        m_config.QuillonPswd = "secret";
        // Keeps the template download out of the other cases; otherwise their prints would make
        // requests of their own.
        m_config.CustomizedClientLetter = false;
        // A control file left by a row of failures() would make the next print fail as well.
        QFile::remove(m_control);
        // The result is dropped on purpose: this empties the log so that a case sees only its own
        // engine calls.
        takeLog();
    }

    void optionsDialog()
    {
        // Must come before the dialog is constructed, since the tick of the client-letter box is
        // taken from it then.
        m_config.PrntClientLetter = 1;
        DlgPrintOption_Info dlg(false, nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Print Options"));
        auto *condensed = dlg.findChild<QRadioButton *>("fld_PrintOption_1");
        QVERIFY(!condensed->isEnabled());
        QCOMPARE(condensed->text(), QStringLiteral("Condensed print, not applicable"));
        QVERIFY(dlg.findChild<QRadioButton *>("fld_PrintOption_0")->isChecked());
        QVERIFY(dlg.findChild<QCheckBox *>("fld_ClientLetter")->isChecked());
        QCOMPARE(DlgPrintOption_Info::m_iPrintClientLetter, 1);
        // The first constructor argument is the only difference from the dialog above: true
        // enables the condensed choice, false greys it out and changes its text.
        DlgPrintOption_Info testMode(true, nullptr);
        QVERIFY(testMode.findChild<QRadioButton *>("fld_PrintOption_1")->isEnabled());
    }

    // Before any VM exists: a start that finds no runtime says so, and the
    // next print starts the engine all the same.
    void engineStartFails()
    {
        // Without the engine class a print cannot succeed, so the cases that need the engine skip
        // instead of failing.
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("start.r24"));
        // The precondition of this case. optionsDialog() runs earlier but only builds dialogs; a
        // print placed before this slot would start the VM and break the check.
        QVERIFY(!JavaVMEnv::getInstance().isReady());
        // A directory is not a loadable JVM library, so the start fails with -21. init() puts the
        // real path back for the next case, whose print then has to start the VM in this same
        // process.
        m_config.JVMPATH = m_dir.path();
        CMessageHook::clearShown();
        // No dialog handler is queued: the failed start ends in a message, before the after-print
        // dialog. The last argument, which receives the PDF path, may be null.
        w->CreatePDF(0, 0, 0, 0, 0, nullptr);
        QCOMPARE(CMessageHook::lastText(), QStringLiteral("Print environment error, error code is -21."));
        QVERIFY(!JavaVMEnv::getInstance().isReady());
    }

    void printFlags_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("flags");
        QTest::newRow("nothing") << QStringList() << 0;
        // 36 is 32 + 4, so this one box sets two bits. Neither overlaps with 8 or 16, which is why
        // the values of several boxes can simply be added.
        QTest::newRow("client letter") << QStringList{"fld_ClientLetter"} << 36;
        QTest::newRow("invoice") << QStringList{"fld_Invoice"} << 8;
        QTest::newRow("full S.I.N.") << QStringList{"fld_FullSIN"} << 16;
        // 36 + 8 + 16
        QTest::newRow("all three") << QStringList{"fld_ClientLetter", "fld_Invoice", "fld_FullSIN"} << 60;
    }
    // The ticked boxes reach the engine as its flags.
    void printFlags()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, flags);
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("flags.r24"));
        // The answer and both dialog handlers are queued before the command, which works through
        // the question, the options and the after-print dialog in a single blocking call.
        CMessageHook::pushAnswer(CMessageHook::Yes); // print in spite of findings
        answerOptions(boxes);
        answerAfterPrint();
        w->OnFileCreatePdfFile(true);
        // The flags are static and still readable after the dialog has gone. The next line checks
        // that the same number reached the engine, for example "if(int) 60" for all three boxes.
        QCOMPARE(DlgPrintOption_Info::printFlags(), flags);
        QCOMPARE(lineOf(takeLog(), "if(int)"), QStringLiteral("if(int) %1").arg(flags));
    }

    // The whole print: the return is saved, the PDF lands in the PDF folder
    // and shows the taxpayer's name and total income.
    void printReturn()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("Zoë Tremblay.r24"));
        // Drops messages of earlier cases, so that the check for an empty list below speaks for
        // this print alone.
        CMessageHook::clearShown();
        CString pdf;
        // CreatePDF() is called directly and shows no options dialog, so only the after-print
        // handler is needed.
        answerAfterPrint();
        w->CreatePDF(0, 0, 0, 0, 0, &pdf);
        // The PDF takes the return's file name with the extension replaced, so "Zoë Tremblay.r24"
        // gives "Zoë Tremblay.pdf".
        QCOMPARE(QString(pdf), pdfFolder() + QStringLiteral("/Zoë Tremblay.pdf"));
        QVERIFY2(CMessageHook::shown().isEmpty(), qPrintable(CMessageHook::lastText()));
        // The description the engine read is gone again.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Zoë Tremblay.r24.prn"))));
        // Placed after the path and message checks, so those still run on a machine without the
        // tool.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) missing");
        QProcess text;
        // -layout keeps a label, its number and its amount on one text line, which the patterns
        // below rely on; the final "-" sends the text to standard output.
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(20000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("Zoë Tremblay")), qPrintable(shown));
        // The amount is the same in both patterns because the T4's box 14, 52,000.00, is the only
        // income entered. \s+ allows for any column width.
        QVERIFY2(shown.contains(QRegularExpression("Total income\\s+15000\\s+52,000\\.00")), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression("Employment income\\s+14\\s+52,000\\.00")), qPrintable(shown));
    }

    void pdfBesideReturn()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        // RetPdfPath stays set to the other folder, so the expected path also shows that this
        // switch takes precedence over it.
        m_config.PdfPathSameAsRet = 1;
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("beside.r24"));
        CString pdf;
        answerAfterPrint();
        w->CreatePDF(0, 0, 0, 0, 0, &pdf);
        QCOMPARE(QString(pdf), m_dir.filePath(QStringLiteral("beside.pdf")));
    }

    // With "current form only" and a slip selected, the engine gets item
    // kind 1 and form ID 0.
    void currentItemOnly()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("current.r24"));
        const int slipId = w->document()->getCurIndvTaxData()->slips().front()->id;
        w->folderView()->ShowItem(FROM_SLIP, slipId);
        // kind starts at -1, so the check for 1 cannot pass on a value the call never wrote.
        int kind = -1, type = 0, id = 0;
        w->folderView()->getSelectedData(kind, type, id);
        QCOMPARE(kind, 1);
        CMessageHook::pushAnswer(CMessageHook::Yes);
        answerOptions({"fld_CurFormOnly"});
        answerAfterPrint();
        w->OnFileCreatePdfFile(true);
        // The second number is the item kind and the third the form ID. A slip gives 1 and 0,
        // whereas the single form in submitOneForm() gives 0 and its own ID.
        QCOMPARE(lineOf(takeLog(), "a(int,int,int)"), QStringLiteral("a(int,int,int) 0 1 0"));
    }

    void cancelPrintsNothing()
    {
        TestReturnHost &host = *m_host;
        // The return is deliberately not saved here: a cancel.r24 on disk afterwards could only
        // come from the command, which must not save before the options are confirmed.
        Form_Return *w = openReturn(host, QStringLiteral("cancel.r24"), false);
        CMessageHook::pushAnswer(CMessageHook::Yes);
        answerOptions({}, false);
        w->OnFileCreatePdfFile(true);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("cancel.r24"))));
        QVERIFY(takeLog().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("never saved") << QByteArray() << false
                                     << "Please save tax return to a tax return file first by menu Start | Save or "
                                        "Start | Save As.";
        QTest::newRow("read fails") << QByteArray("read=5165") << true
                                    << "Corvella cannot generate .pdf file, check if output folder pathname contains "
                                       "non-English characters., error code is -116.";
        // The expected text comes from jobErrorText() for -117, so this row checks which code is
        // reported and not its wording. The other rows spell their messages out.
        QTest::newRow("write fails") << QByteArray("write=1") << true
                                     << ReturnPrintCommand::jobErrorText(-117);
        QTest::newRow("engine throws") << QByteArray("throw=for") << true
                                       << "Print error happend, error code is -140.";
    }
    void failures()
    {
        QFETCH(QByteArray, control);
        QFETCH(bool, saved);
        QFETCH(QString, message);
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("fail.r24"));
        if (!saved) {
            // An empty QFileInfo takes the path away from the window. The fail.r24 that
            // openReturn() wrote stays on disk, so it is the missing path that counts as never
            // saved.
            QFileInfo none;
            w->setFilepath(&none);
        }
        QFile c(m_control);
        // WriteOnly truncates, so the file holds this row's instruction alone; the "never saved"
        // row writes just a line break.
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write(control + "\n");
        // Closing flushes the instruction to disk before the engine looks for it.
        c.close();
        CMessageHook::clearShown();
        // A marker value: after a failure the caller's path must be left as it was, so a caller
        // cannot mistake it for a new PDF. No after-print handler is queued because a failed print
        // must not reach that dialog.
        CString pdf = "none";
        w->CreatePDF(0, 0, 0, 0, 0, &pdf);
        QCOMPARE(CMessageHook::lastText(), message);
        QCOMPARE(QString(pdf), QStringLiteral("none"));
    }

    // After the print the dialog proposes the T1's second e-mail line when
    // the first is empty; "E-Delivery" sends the PDF to the address typed.
    void eDeliveryAfterPrint()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("deliver.r24"));
        CTaxData_Form *t1 = w->document()->GetFormData(ENUMTYPE_FORM(FORM_T1), false);
        QVERIFY(t1);
        // The last four digits, 4286, turn up again in the message below as the password. The
        // empty emailLine1 makes the dialog fall back to email.
        t1->setValue("sin", QStringLiteral("046454286"));
        t1->setValue("emailLine1", QString());
        t1->setValue("email", QStringLiteral("zoe@example.ca"));
        m_server->setAnswer(200, R"({"message":"Delivery sent."})", "application/json");
        // Taken before the print because the server's list may already hold requests of earlier
        // cases.
        const int before = requestsTo("/api/signature-requests");
        CMessageHook::clearShown();
        CMessageHook::pushAnswer(CMessageHook::Yes); // the e-delivery question
        answerAfterPrint(QStringLiteral("zoe@example.ca"), true);
        CString pdf;
        w->CreatePDF(0, 0, 0, 0, 0, &pdf);
        QCOMPARE(requestsTo("/api/signature-requests"), before + 1);
        const TestTlsServer::Request r = m_server->lastRequest();
        QVERIFY(r.body.contains("filename=\"deliver.pdf\""));
        // In a multipart body a field's value stands between a blank line and a line break.
        // Matching both ends proves that the address is the whole value and not part of a longer
        // one.
        QVERIFY(r.body.contains("\r\n\r\nzoe@example.ca\r\n"));
        QVERIFY(r.body.contains("\r\n\r\nThis is for Zoë (tax year 2024), default password is last 4 digits of SIN\r\n"));
        const QList<CMessageHook::Shown> shown = CMessageHook::shown();
        // Exactly two messages in this order: the question before sending, then the text from the
        // "message" field of the server's JSON answer.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).text, QStringLiteral("An E-Delivery link email will be sent to zoe@example.ca. Client can "
                                                  "download file using 4286 (last 4 digits of the S.I.N.) as "
                                                  "password."));
        QCOMPARE(shown.at(1).text, QStringLiteral("Delivery sent."));
    }

    // The template is asked for once a run, even when that fails; the print
    // goes on.
    void clientLetterOncePerRun()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        m_config.CustomizedClientLetter = true;
        // The flag lasts for the whole run, so it must be cleared here or the print would not ask
        // for the template at all.
        m_config.ClientLetterFetched = false;
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("letter.r24"));
        // A 503 makes the login fail, so the case covers the harder rule: a failed attempt also
        // counts as the one attempt of the run.
        m_server->setAnswer(503, "busy");
        const int before = requestsTo("/api/user/login");
        for (int i = 0; i < 2; ++i) {
            // Each print uses up its answer and handlers, so they are queued anew on every pass.
            CMessageHook::pushAnswer(CMessageHook::Yes);
            answerOptions({});
            answerAfterPrint();
            takeLog();
            w->OnFileCreatePdfFile(true);
            QVERIFY(!lineOf(takeLog(), "a(int,int,int)").isEmpty()); // printed all the same
        }
        // Two prints, one login: the count rises by 1, not by 2.
        QCOMPARE(requestsTo("/api/user/login"), before + 1);
        QVERIFY(m_config.ClientLetterFetched);
    }

    // A template deployed at the first print is said so, and its version kept.
    void clientLetterDeployed()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        // Real, writable directories are needed because the deployment stores the template in
        // them; the paths from init() are only names passed to the engine.
        const QString pdfDir = m_dir.filePath("letter/pdf"), xmlDir = m_dir.filePath("letter/xml");
        QVERIFY(QDir().mkpath(pdfDir) && QDir().mkpath(xmlDir));
        m_config.PDFPATH = pdfDir;
        m_config.XMLPATH = xmlDir;
        m_config.CustomizedClientLetter = true;
        m_config.ClientLetterFetched = false;
        // Lower than the template_version of 2 offered below, so the server's template counts as
        // newer.
        m_config.CustomizedClientLetter_Ver = 1;
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("letter2.r24"));
        auto answer = [](const QByteArray &body) {
            TestTlsServer::Answer a;
            a.body = body;
            return a;
        };
        // Answers are handed out in the order queued, whatever the path asked for: login token,
        // template list, PDF, XML. A change in the client's request order would put the wrong
        // content into the files.
        m_server->queueAnswer(answer(R"({"access_token":"tok"})"));
        m_server->queueAnswer(answer(QStringLiteral(R"({"success":true,"data":[{"template_version":2,)"
                                                    R"("template_pdf_url":"%1","template_xml_url":"%2"}]})")
                                         .arg(m_server->url("/l.pdf"), m_server->url("/l.xml"))
                                         .toUtf8()));
        m_server->queueAnswer(answer("%PDF-1.4 letter"));
        m_server->queueAnswer(answer("<letter/>"));
        CMessageHook::pushAnswer(CMessageHook::Yes);
        answerOptions({});
        answerAfterPrint();
        CMessageHook::clearShown();
        w->OnFileCreatePdfFile(true);
        // Searches all messages instead of the last one, since the print can show others, such as
        // the question about findings.
        bool said = false;
        for (const CMessageHook::Shown &m : CMessageHook::shown())
            said = said || m.text == QStringLiteral("Customized client letter is deployed!");
        QVERIFY(said);
        QCOMPARE(m_config.CustomizedClientLetter_Ver, 2);
        QCOMPARE(RF::bytesOf(pdfDir + "/t1_clientletter_own.pdf"), QByteArray("%PDF-1.4 letter"));
        // The assignments in init() do not cover this flag, so the case hands it back cleared.
        m_config.ClientLetterFetched = false;
    }

    // One form printed for e-delivery: the engine gets that form's ID; a
    // form the return lacks is named in the message.
    void submitOneForm()
    {
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built");
        TestReturnHost &host = *m_host;
        Form_Return *w = openReturn(host, QStringLiteral("oneform.r24"));
        CFamilyTaxData *doc = w->document();
        // Passing false only looks the form up, so this check does not add it. The message below
        // depends on the form being absent.
        QVERIFY(!doc->GetFormDataItem(ENUMTYPE_FORM(53), false));
        CMessageHook::clearShown();
        w->OnSubmitQuillonForm(ENUMTYPE_FORM(53));
        QCOMPARE(CMessageHook::lastText(), QStringLiteral("Form[RC71] is not in the tax return."));
        QVERIFY(takeLog().isEmpty());

        // Passing true adds the form if the return lacks it. Its ID must not be 0, because 0 is
        // what the engine gets when no form is chosen and the log line could not tell the two
        // apart.
        STRUCT_FORMDATA_ITEM_2004 *t183 = doc->GetFormDataItem(ENUMTYPE_FORM(96), true);
        QVERIFY(t183 && t183->id != 0);
        // This command shows no options dialog, so only the after-print dialog is answered.
        answerAfterPrint();
        w->OnSubmitQuillonForm(ENUMTYPE_FORM(96));
        QCOMPARE(lineOf(takeLog(), "a(int,int,int)"), QStringLiteral("a(int,int,int) 0 0 %1").arg(t183->id));
    }
};

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
