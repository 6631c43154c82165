/*
 * Builds the surroundings of a filing test in dependency order: folder, certificates, servers,
 * window settings, return frame and last the fixed clock. start() gives up at the first step that
 * fails and leaves the reason in m_error. prepareConfig() then points a configuration at the
 * running pieces, and the static helpers poll for modal dialogs from the event loop and answer
 * them. The clock, the test CA variable and the client's test mode apply beyond this object;
 * stop() gives back only the clock.
 */
#include "CraFilingTestBed.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include "CClock.h"
#include "CT1AppConfig.h"
#include "CraFilingClient.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "QWebClient.h"
#include "ReturnFixtures.h"
#include "StyledCheckBox.h"
#include "TestReturnHost.h"

CraFilingTestBed::CraFilingTestBed() = default;

CraFilingTestBed::~CraFilingTestBed()
{
    // The fixed clock would otherwise outlast the test bed when a test ends without calling
    // stop().
    stop();
}

bool CraFilingTestBed::start(int parts, CT1AppConfig *config)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if ((parts & OwnRunFolder) && !QDir().mkpath(runFolder())) {
        m_error = QStringLiteral("cannot make ") + runFolder();
        return false;
    }
    if (!m_certs.make(m_dir.filePath(QStringLiteral("certs")))) {
        m_error = m_certs.error();
        return false;
    }
    // The certificates must exist by now: this path and both server constructors use the files
    // m_certs.make() wrote.
    qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
    QWebClient::setTestMode(true);
    m_cra = std::make_unique<FakeCraSoapServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
    if (!m_cra->start()) {
        m_error = QStringLiteral("the fake CRA service did not start");
        return false;
    }
    if (parts & DocumentService) {
        m_documents = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        m_documents->setAnswer(200, "{\"success\":true}", "application/json");
        if (!m_documents->startServer()) {
            m_error = QStringLiteral("the document service did not start");
            return false;
        }
    }
    if (config)
        ReturnFixtures::startWindowTest(*config, m_dir.path());
    if (parts & ReturnHost)
        m_host = std::make_unique<TestReturnHost>();
    if (parts & OwnRunFolder)
        CraFilingClient::setDefaultRunFolder(runFolder());
    // Fixed as the last step, so a start() that returned false has not touched the clock.
    CClock::setFixed(QDateTime(QDate(2025, 4, 10), QTime(9, 30, 5)));
    m_clockFixed = true;
    return true;
}

void CraFilingTestBed::stop()
{
    // Safe to repeat: resetting an empty pointer does nothing, and the flag keeps a second call
    // from releasing a clock this object no longer holds.
    m_host.reset();
    if (m_clockFixed)
        CClock::release();
    m_clockFixed = false;
}

void CraFilingTestBed::prepareConfig(CT1AppConfig &config)
{
    ReturnFixtures::startWindowTest(config, m_dir.path());
    // The settings from here on follow startWindowTest() so that they have the last word.
    config.MODEDEBUG = false;
    if (m_documents) {
        config.FilingReport = true;
        config.QuillonServer = QStringLiteral("127.0.0.1:%1").arg(m_documents->port());
        config.QuillonEmail = "office@example.ca";
        config.QuillonPswd = "pw";
    }
    QFile::remove(successLog());
    QFile::remove(resultFile());
}

QList<TestTlsServer::Request> CraFilingTestBed::filingRecords() const
{
    // Needs a start() with DocumentService, since m_documents is null without it. Requests to
    // other paths are left out, and the order received is kept.
    QList<TestTlsServer::Request> out;
    for (const TestTlsServer::Request &r : m_documents->requests())
        if (r.path == "/api/filing")
            out << r;
    return out;
}

QWidget *CraFilingTestBed::activeModal()
{
    return QApplication::activeModalWidget();
}

QPushButton *CraFilingTestBed::button(QWidget *dlg, QDialogButtonBox::StandardButton which)
{
    return dlg->findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

void CraFilingTestBed::readResult(DlgFilingResult *result, ResultSeen &seen)
{
    // The texts are copied before the click on OK, which closes the dialog they are read from.
    seen.shown = true;
    seen.title = result->windowTitle();
    seen.overview = result->findChild<QLabel *>("lblOverview")->text();
    seen.details = result->findChild<QTextBrowser *>("pteDetails")->toPlainText();
    seen.bottom = result->findChild<QLabel *>("lblBottom")->text();
    seen.link = result->findChild<QLabel *>("lblLink")->text();
    button(result, QDialogButtonBox::Ok)->click();
}

void CraFilingTestBed::answerTerms(bool agree, ResultSeen &seen)
{
    // Returns at once; the work happens later in timer callbacks, so seen must outlive both
    // dialogs. After Cancel no result dialog is awaited and seen stays as it was.
    whenShown<DlgFilingTerm>([agree, &seen](DlgFilingTerm *terms) {
        if (!agree) {
            button(terms, QDialogButtonBox::Cancel)->click();
            return;
        }
        // The wait for the result starts before OK is clicked, because that click may not return
        // until the result dialog has been closed.
        whenShown<DlgFilingResult>([&seen](DlgFilingResult *result) { readResult(result, seen); });
        terms->findChild<StyledCheckBox *>("fld_bAgree")->click();
        button(terms, QDialogButtonBox::Ok)->click();
    });
}

QString CraFilingTestBed::fileLink(const QString &path)
{
    // Both values go into one arg() call: a space in the path becomes %20 in the link, and a
    // second, chained arg() would take that for a place marker. The visible text keeps the plain
    // path.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), path);
}
