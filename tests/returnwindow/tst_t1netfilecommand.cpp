// The T1 NETFILE submission command on a real return window against the
// fake CRA service (TLS on 127.0.0.1, a CA made by the test), with the
// application's own SQLite database in the test's HOME: the filing status
// and the saved return after an accepted filing, the history events, what a
// cancelled, declined, unanswered or refused submission leaves, the season
// and certification notices, the sign-up wizard and the multi-year question,
// the pre-filing warnings and the re-file notice, and a return without a
// file.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QWizard>
#include <QtTest>
#include <functional>
#include <memory>

#include "CClock.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CNetfileResultDlg.h"
#include "CPrefilingWarnings.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "CertificationFlags.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "PpgSignupEmail_tab1.h"
#include "QWebClient.h"
#include "ReturnT1135Command.h"
#include "ReturnT1NetfileCommand.h"
#include "StyledCheckBox.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "support/FakeCraSoapServer.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"
#include "support/TestReturnHost.h"

using Cmd = ReturnT1NetfileCommand;

namespace {
// Owns the timers of one test function, so that a dialog a test waited for
// in vain is not answered in the next one.
QObject *g_timers = nullptr;

// Runs drive on the next modal dialog of class T once it shows.
template <typename T>
void whenShown(std::function<void(T *)> drive)
{
    auto *timer = new QTimer(g_timers);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, drive]() {
        T *dlg = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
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

// The sign-up page answered (0 sign up, 1 decline) and finished, or the
// wizard cancelled (-1).
void answerSignup(int answer, bool *shown = nullptr)
{
    whenShown<WizardBase>([answer, shown](WizardBase *w) {
        if (shown)
            *shown = true;
        if (answer < 0) {
            w->button(QWizard::CancelButton)->click();
            return;
        }
        w->currentPage()->findChild<QRadioButton *>(QStringLiteral("fld_signup_%1").arg(answer))->click();
        w->button(QWizard::FinishButton)->click();
    });
}

enum class Submit { Agree, DeclineTerms, Cancel };

// The submission dialog: OK with the terms agreed (the result dialog
// closed) or declined, or Cancel.
void answerSubmission(Submit how, bool *shown = nullptr)
{
    whenShown<CNetfileResultDlg>([how, shown](CNetfileResultDlg *d) {
        if (shown)
            *shown = true;
        if (how == Submit::Cancel) {
            button(d, QDialogButtonBox::Cancel)->click();
            return;
        }
        whenShown<DlgFilingTerm>([how](DlgFilingTerm *terms) {
            if (how == Submit::DeclineTerms) {
                button(terms, QDialogButtonBox::Cancel)->click();
                return;
            }
            whenShown<DlgFilingResult>([](DlgFilingResult *r) {
                // The online-service page that may follow an acceptance.
                whenShown<WizardBase>([](WizardBase *w) { w->button(QWizard::FinishButton)->click(); });
                button(r, QDialogButtonBox::Ok)->click();
            });
            terms->findChild<StyledCheckBox *>("fld_bAgree")->click();
            button(terms, QDialogButtonBox::Ok)->click();
        });
        button(d, QDialogButtonBox::Ok)->click();
    });
}

QStringList shownTexts()
{
    QStringList out;
    for (const CMessageHook::Shown &s : CMessageHook::shown())
        out << s.text;
    return out;
}

QString t1Text(CFamilyTaxData *family, const char *role)
{
    return family->getCurIndvTaxData()->getT1()->value(QString::fromLatin1(role)).toString();
}
} // namespace

class TestT1NetfileCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<FakeCraSoapServer> m_cra;
    std::unique_ptr<TestReturnHost> m_host;

    CT1AppConfig &config() { return TabWndApp::getMainApp()->getConfig(); }
    QString runFolder() { return TabWndApp::getMainApp()->getRunFolder(); }
    QString wsCopy() { return runFolder() + "/Ada_Clean_2024.ws"; }
    int t1Requests(int from) const
    {
        int n = 0;
        for (const TestTlsServer::Request &r : m_cra->requests().mid(from))
            n += r.body.contains("<t1:T1Return") ? 1 : 0;
        return n;
    }
    // The history rows of an event: "uid|msg|event_time", read from the
    // database file over a connection of the test's own.
    QStringList history(int eventId)
    {
        QStringList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(TabWndApp::getMainApp()->getDBManager().dbFilePath());
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("select h.uid, h.msg, h.event_time, t.sin from tb_history h "
                                         "left join tb_taxpayers t on t.id = h.uid where h.eventid = ? order by h.id"));
                q.addBindValue(eventId);
                q.exec();
                while (q.next())
                    out << QStringList{q.value(3).toString(), q.value(1).toString(), q.value(2).toString()}.join('|');
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return out;
    }
    void clearHistory()
    {
        QSqlQuery q(TabWndApp::getMainApp()->getDBManager().db());
        q.exec(QStringLiteral("delete from tb_history where eventid in (1018, 1019)"));
    }
    Form_Return *openClean(const QString &extra = QString(), const QString &saveAs = QString())
    {
        const QString text = ReturnFixtures::validationFixture(QStringLiteral("clean.txt"));
        // The extra lines go on the T1 (the fixture's first form).
        QString withExtra = text;
        // This edition's own jurisdictions are never eligible for NETFILE:
        // the person lives in Ontario (9) here.
        withExtra.replace(QStringLiteral("jurisdiction 14\n"), QStringLiteral("jurisdiction 9\n"));
        withExtra.replace(QStringLiteral("slip 1\n"), extra + QStringLiteral("slip 1\n"));
        QString error;
        CFamilyTaxData *family = ReturnBuilder::build(withExtra, &error);
        if (!family) {
            qWarning() << error;
            return nullptr;
        }
        if (saveAs.isEmpty())
            return m_host->presentAReturn(nullptr, family);
        return ReturnFixtures::openSaved(*m_host, family, saveAs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        CMessageHook::setMode(CMessageHook::Scripted);
        QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
        QWebClient::setTestMode(true);
        m_cra = std::make_unique<FakeCraSoapServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_cra->start());
        QApplication::setQuitOnLastWindowClosed(false);
        m_host = std::make_unique<TestReturnHost>();
        CClock::setFixed(QDateTime(QDate(2025, 4, 10), QTime(9, 30, 5)));
    }
    void cleanupTestCase()
    {
        m_host.reset();
        CClock::release();
    }
    void init()
    {
        CT1AppConfig &c = config();
        c.RetPath = m_dir.path();
        c.SaveBackup = 1;
        c.MODEDEBUG = true;
        c.NoWarningMsg = false;
        c.FilingReport = false;
        c.NETFILESERVER = m_cra->host();
        c.NetfileSoftwareCode = "097";
        c.NetfileSoftwareDate = "2024-11-30";
        m_cra->setNetfileT1Reply(QByteArray());
        CMessageHook::clearScript();
        CMessageHook::clearShown();
        clearHistory();
        QFile::remove(wsCopy());
        g_timers = new QObject;
    }
    void cleanup()
    {
        delete g_timers;
        g_timers = nullptr;
    }

    // Accepted: T1 status 1 with the confirmation number, the return saved
    // with its backup, events 1018 (the status line) and 1019 (the CRA's
    // message) under the taxpayer's register entry, and the ".ws" copy gone.
    void acceptedIsSavedAndRecorded()
    {
        const QString path = m_dir.filePath("clean.r24");
        Form_Return *w = openClean(QString(), path);
        QVERIFY(w);
        const int before = m_cra->requestCount();
        bool wizardShown = false;
        answerSignup(1, &wizardShown);
        CMessageHook::pushAnswer(QMessageBox::Yes); // the multi-year question
        answerSubmission(Submit::Agree);
        const QByteArray fileBefore = ReturnFixtures::bytesOf(path);
        QCOMPARE(Cmd::run(*w), Cmd::Submitted);

        QVERIFY(wizardShown);
        QCOMPARE(t1Requests(before), 1);
        QVERIFY(shownTexts().contains(Cmd::multiYearQuestion()));
        CFamilyTaxData *family = w->document();
        QCOMPARE(t1Text(family, "filingStatus"), QStringLiteral("1"));
        QCOMPARE(t1Text(family, "confirmationNumber"), QStringLiteral("NF24-771"));
        QCOMPARE(t1Text(family, "multiYearIndicator"), QStringLiteral("1"));
        // Saved with its backup: the window holds no unsaved change and both
        // files carry the confirmation number. (This edition does not read a
        // province's return file back, so the bytes are searched.)
        QVERIFY(!w->isChanged());
        const QByteArray fileAfter = ReturnFixtures::bytesOf(path);
        QVERIFY(!fileAfter.isEmpty());
        QVERIFY(fileAfter != fileBefore);
        // Texts are stored as UTF-16, high byte first.
        QByteArray confirmation;
        for (char c : QByteArray("NF24-771"))
            confirmation += QByteArray(1, '\0') + c;
        QVERIFY(fileAfter.contains(confirmation));
        QVERIFY(!fileBefore.contains(confirmation));
        QVERIFY(ReturnFixtures::bytesOf(m_dir.filePath("clean_backup.r24")).contains(confirmation));

        const QString status = family->GetReturnStatusString(0);
        QVERIFY(!status.isEmpty());
        QCOMPARE(history(1018), QStringList{"046454286|" + status + "|"});
        QCOMPARE(history(1019), QStringList{"046454286|Your return has been received.\r\n|"});
        QVERIFY(!QFile::exists(wsCopy()));
    }

    // No answer from the CRA (Cancel, declined terms, no server) sends no
    // return and leaves the T1's filing fields as they were; only the
    // opened submission (1018) is in the history. A refused one stamps the
    // filing time and empties the confirmation (status -1 of a first filing).
    void outcomesWithoutAcceptance_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("noServer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cancel") << int(Submit::Cancel) << false << false;
        QTest::newRow("terms declined") << int(Submit::DeclineTerms) << false << false;
        QTest::newRow("no server") << int(Submit::Agree) << true << false;
        QTest::newRow("refused") << int(Submit::Agree) << false << true;
    }
    void outcomesWithoutAcceptance()
    {
        QFETCH(int, how);
        QFETCH(bool, noServer);
        QFETCH(bool, refused);
        const QString path = m_dir.filePath("kept.r24");
        Form_Return *w = openClean(QStringLiteral("set confirmationNumber OLD-7\n"), path);
        QVERIFY(w);
        const QByteArray fileBefore = ReturnFixtures::bytesOf(path);
        if (noServer)
            config().NETFILESERVER = "127.0.0.1:1";
        if (refused)
            m_cra->setNetfileT1Reply(FakeCraSoapServer::netfileT1RefusedReply());
        const int before = m_cra->requestCount();
        answerSignup(1);
        CMessageHook::pushAnswer(QMessageBox::No);
        if (noServer) {
            // The terms request fails before any dialog of its own.
            whenShown<CNetfileResultDlg>([](CNetfileResultDlg *d) { button(d, QDialogButtonBox::Ok)->click(); });
        } else {
            answerSubmission(Submit(how));
        }
        QCOMPARE(Cmd::run(*w), Cmd::Submitted);

        CFamilyTaxData *family = w->document();
        QCOMPARE(t1Requests(before), refused ? 1 : 0);
        // Never filed (0), and a first filing refused stays 0 as well.
        QCOMPARE(t1Text(family, "filingStatus"), QStringLiteral("0"));
        if (refused) {
            QCOMPARE(t1Text(family, "confirmationNumber"), QString());
            QCOMPARE(t1Text(family, "filingTime"), QStringLiteral("2025-04-10 09:30:05"));
        } else {
            QCOMPARE(t1Text(family, "confirmationNumber"), QStringLiteral("OLD-7"));
            QCOMPARE(t1Text(family, "filingTime"), QString());
        }
        // A refused return is saved only at the user's next save.
        QCOMPARE(ReturnFixtures::bytesOf(path), fileBefore);
        QCOMPARE(history(1018).size(), 1);
        QVERIFY(history(1019).isEmpty());
        if (noServer)
            QVERIFY(CMessageHook::lastText().startsWith("Msg: "));
    }

    // The certification switches and the season: a notice with the FAQ
    // link, or on the start date itself the command goes on (here to the
    // sign-up wizard, cancelled); test mode ignores the date.
    void seasonAndCertification_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("netfileCert");
        QTest::addColumn<bool>("refileCert");
        QTest::addColumn<bool>("refile");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("outcome");
        QTest::newRow("not certified") << false << false << false << false << QDate(2025, 4, 10)
                                       << int(Cmd::NotCertified);
        QTest::newRow("day before start") << false << true << false << false << QDate(2025, 2, 23)
                                          << int(Cmd::SeasonNotStarted);
        QTest::newRow("start date") << false << true << false << false << QDate(2025, 2, 24)
                                    << int(Cmd::SignupCancelled);
        QTest::newRow("test mode before start") << true << true << true << false << QDate(2025, 1, 10)
                                                << int(Cmd::SignupCancelled);
        QTest::newRow("re-file not certified") << false << true << false << true << QDate(2025, 4, 10)
                                               << int(Cmd::NotCertified);
    }
    void seasonAndCertification()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, netfileCert);
        QFETCH(bool, refileCert);
        QFETCH(bool, refile);
        QFETCH(QDate, today);
        QFETCH(int, outcome);
        config().MODEDEBUG = testMode;
        Form_Return *w = openClean(refile ? QStringLiteral("set amendedFlag 1\n") : QString());
        QVERIFY(w);
        CertificationFlags::s_bT1NetfileCert = netfileCert;
        CertificationFlags::s_bT1ReFileCert = refileCert;
        CClock::setFixed(QDateTime(today, QTime(8, 0)));
        if (outcome == Cmd::SignupCancelled)
            answerSignup(-1);
        const int got = Cmd::run(*w);
        CClock::setFixed(QDateTime(QDate(2025, 4, 10), QTime(9, 30, 5)));
        CertificationFlags::enableAll();
        QCOMPARE(got, outcome);
        const QList<CMessageHook::Shown> shown = CMessageHook::shown();
        if (outcome == Cmd::SignupCancelled) {
            QVERIFY(shown.isEmpty());
            // The XML is written before the wizard: a stop there leaves it.
            QCOMPARE(QFile::exists(wsCopy()), testMode);
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Corvella 2024"));
        QCOMPARE(shown[0].text, (outcome == Cmd::NotCertified ? Cmd::notCertifiedText() : Cmd::notStartedText())
                                    + QStringLiteral("\nPlease refer the following URL:\n")
                                    + ReturnT1135Command::preCertifiedLink());
        QVERIFY(ReturnT1135Command::preCertifiedLink().endsWith("/faq/index.php?action=artikel&cat=6&id=16&artlang=en"));
        QVERIFY(shown[0].text.contains("(2025-02-24)"));
    }

    // The sign-up answers: "sign me up" stops with the e-mail hint; with an
    // e-mail address the wizard is skipped and the multi-year question
    // still asked (No leaves the indicator as it was).
    void signupAndMultiYear()
    {
        Form_Return *w = openClean();
        QVERIFY(w);
        answerSignup(0);
        QCOMPARE(Cmd::run(*w), Cmd::SignupWanted);
        QCOMPARE(shownTexts(), QStringList{Cmd::enterEmailText()});

        CMessageHook::clearShown();
        w = openClean(QStringLiteral("set email ada@example.ca\n"), m_dir.filePath("email.r24"));
        QVERIFY(w);
        bool wizardShown = false;
        answerSignup(1, &wizardShown);
        CMessageHook::pushAnswer(QMessageBox::No);
        bool dialogShown = false;
        answerSubmission(Submit::Cancel, &dialogShown);
        QCOMPARE(Cmd::run(*w), Cmd::Submitted);
        QVERIFY(dialogShown);
        QVERIFY(!wizardShown);
        QCOMPARE(shownTexts().value(0), Cmd::multiYearQuestion());
        QCOMPARE(t1Text(w->document(), "multiYearIndicator"), QStringLiteral("0"));
    }

    // NoWarningMsg skips the pre-filing warnings, not the re-file notice (a
    // re-filed return gets neither the wizard nor the multi-year question).
    void warningsAndRefileNotice_data()
    {
        QTest::addColumn<bool>("noWarnings");
        QTest::newRow("warnings on") << false;
        QTest::newRow("NoWarningMsg") << true;
    }
    void warningsAndRefileNotice()
    {
        QFETCH(bool, noWarnings);
        config().NoWarningMsg = noWarnings;
        Form_Return *w = openClean(QStringLiteral("set amendedFlag 1\n"), m_dir.filePath("refile.r24"));
        QVERIFY(w);
        if (noWarnings) {
            // The notice is the only question: No stops.
            CMessageHook::pushAnswer(QMessageBox::No);
            QCOMPARE(Cmd::run(*w), Cmd::RefileDeclined);
            QCOMPARE(shownTexts(), QStringList{Cmd::refileNotice()});
            return;
        }
        // Every warning and the notice answered with their defaults (go
        // on), then the dialog cancelled.
        answerSubmission(Submit::Cancel);
        QCOMPARE(Cmd::run(*w), Cmd::Submitted);
        const QList<CMessageHook::Shown> shown = CMessageHook::shown();
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown.last().text, Cmd::refileNotice());
        int warnings = 0;
        for (const CMessageHook::Shown &s : shown)
            warnings += s.title == CPrefilingWarnings::title() ? 1 : 0;
        QVERIFY(warnings > 0);
        QVERIFY(!shownTexts().contains(Cmd::multiYearQuestion()));
    }

    // The window's re-file check: an emigrant's return may not be re-filed
    // (the reason is shown), a resident's may.
    void eligibleForReFile()
    {
        Form_Return *w = openClean();
        QVERIFY(w);
        QVERIFY(w->isEligibleForReFile());
        QVERIFY(CMessageHook::shown().isEmpty());
        w = openClean(QStringLiteral("set departureDate 2024-06-30\n"));
        QVERIFY(w);
        QVERIFY(!w->isEligibleForReFile());
        QCOMPARE(shownTexts(), QStringList{"Re-File is not allowed for tax return of an immigrant or emigrant in the "
                                           "tax year."});
        QVERIFY(!w->isReturnOnHold(1));
    }

    // A return without a file asks for one before anything is sent; the
    // accepted return is saved there. Without a name nothing is sent.
    void unsavedReturnAsksForAFile()
    {
        Form_Return *w = openClean();
        QVERIFY(w);
        QVERIFY(!w->hasFileToSave());
        const int before = m_cra->requestCount();
        answerSignup(1);
        CMessageHook::pushAnswer(QMessageBox::No);
        CMessageHook::pushInput(QString(), false);
        QCOMPARE(Cmd::run(*w), Cmd::NotSaved);
        QCOMPARE(m_cra->requestCount(), before);
        QVERIFY(history(1018).isEmpty());

        const QString path = m_dir.filePath("chosen.r24");
        answerSignup(1);
        CMessageHook::pushAnswer(QMessageBox::No);
        CMessageHook::pushInput(path);
        answerSubmission(Submit::Agree);
        QCOMPARE(Cmd::run(*w), Cmd::Submitted);
        QString filePath;
        w->getFilepath(filePath);
        QCOMPARE(QFileInfo(filePath), QFileInfo(path));
        QVERIFY(QFile::exists(path));
        QCOMPARE(t1Text(w->document(), "filingStatus"), QStringLiteral("1"));
        QVERIFY(!w->isChanged());
        QCOMPARE(history(1019).size(), 1);
    }
};

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestT1NetfileCommand t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete app;
    return r;
}
#include "tst_t1netfilecommand.moc"
