#include "CAppCore.h"
#include "CBasicEvent.h"
#include "CBatchListReader.h"
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CModelContext.h"
#include "CSecretCipher.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QDebug>
#include <list>
#include <memory>
#include <utility>

QString CAppCore::s_appTitle;

namespace {
QString editionTitle(unsigned char purpose)
{
    return purpose == 1 ? QStringLiteral("Corvella 2024 for EFile") : QStringLiteral("Corvella 2024 for NetFile");
}

void makeFolderExists(const QString &path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
}

// Folders of the database, the key file and the logs: the owner's alone.
void makeOwnerOnlyFolder(const QString &path)
{
    makeFolderExists(path);
    if (!path.isEmpty())
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Logs name taxpayers and carry filing results: made and kept owner-only.
bool openLog(QFile &f, QIODevice::OpenMode mode)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!f.open(mode, ownerOnly))
        return false;
    f.setPermissions(ownerOnly);
    return true;
}
}

void CAppCore::setAppIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvella"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvella2024"));
}

CAppCore::CAppCore()
{
    s_appPurpose = 2;
    CModelContext::setAppPurpose(s_appPurpose);
    s_appTitle = editionTitle(s_appPurpose);
    AppServices::setConfig(&m_config);
}

CAppCore::~CAppCore()
{
    if (AppServices::config() == &m_config)
        AppServices::setConfig(nullptr);
}

void CAppCore::readScreens(QRect &desktop, QSize &primary) const
{
    desktop = QRect();
    primary = QSize();
}

void CAppCore::configureWebClient()
{
}

void CAppCore::informUser(const QString &text)
{
    CMessageHook::information(nullptr, s_appTitle, text);
}

int CAppCore::runBatch(const QString &folder, const QString &listFile)
{
    if (initApp() != 0)
        return -1;
    qInfo().noquote() << "print result " + listFile;
    CmdlinePrintResult(folder, listFile);
    return 0;
}

int CAppCore::initApp()
{
    m_separator = QDir::separator();
    m_appFolder = QCoreApplication::applicationDirPath();
    m_docFolder = QDir::homePath() + m_separator + "Documents" + m_separator
        + QStringLiteral("Corvella_special").toLower() + m_separator + "2024";

    m_appDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    makeFolderExists(m_appDataFolder);
    m_runFolder = m_appDataFolder + m_separator + "run";
    makeOwnerOnlyFolder(m_runFolder);
    m_sysFolder = m_appDataFolder + m_separator + "._sys";
    makeOwnerOnlyFolder(m_sysFolder);

    m_runLogPath = m_runFolder + m_separator + "log2024.txt";
    InitRunLogFile();
    WriteRunLogFile("Only one instance of corvella can run");

    m_dbPath = m_sysFolder;
    const QString folders = "Doc path : " + m_docFolder + "\nAppLocal Version path: " + m_appDataFolder
        + " \ndb path : " + m_dbPath;

    _initStep65(m_dbPath);
    if (!m_dbManager.isOpened()) {
        const QString text = m_dbManager.lastErrorWasBusy()
            ? QStringLiteral("The config file %1 is in use by another program. Please close that program and "
                             "start again.")
                  .arg(m_dbPath)
            : QStringLiteral("Program cannot read/write config file %1.").arg(m_dbPath);
        CMessageHook::information(nullptr, QObject::tr("Error"), text);
        return 101;
    }

    WriteRunLogFile("check 70");
    QSize primary;
    readScreens(m_desktopRect, primary);

    makeFolderExists(m_docFolder);
    m_config.setDefaultValue(m_appFolder, m_docFolder);
    WriteRunLogFile("check 80");

    m_config.readConfigFile((m_runFolder + m_separator + "gr_path.ini").toUtf8().constData());
    m_config.readConfigFile((m_appFolder + m_separator + "gr_path.ini").toUtf8().constData());
    m_config.finalize();
    readConfigDB();
    if (!m_config.unreadableProtectedKeys().isEmpty()) {
        CSecretCipher cipher(m_dbManager.dbFolder());
        informUser(QStringLiteral("These stored passwords can no longer be read: the settings key file %1 "
                                       "is missing or damaged.\n%2\nThey stay stored as they are; enter them again "
                                       "in Preference to replace them.")
                            .arg(cipher.keyFilePath(), m_config.unreadableProtectedNames()));
    }

    s_appTitle = editionTitle(s_appPurpose);
    if (m_config.MODEDEBUG)
        s_appTitle += QStringLiteral(" - Testing");
    configureWebClient();
    WriteRunLogFile(folders.toUtf8().constData());

    makeFolderExists(m_config.RetPath);
    WriteRunLogFile("check 90");
    WriteRunLogFile("check 120");
    WriteRunLogFile("check 130");
    return 0;
}

int CAppCore::_initStep65(CString &dbPath)
{
    bool unused = false;
    m_dbManager.openDBFile(dbPath, unused);
    if (!m_dbManager.isOpened())
        return 99;
    std::list<_STRUCT_EVENT_MSG_> events;
    if (CBasicEvent::findByEventID(m_dbManager.db(), CBasicEvent::EVENT_FIRST_START, events) == 0) {
        const CString secs = CString::Formatted("%llu", static_cast<unsigned long long>(CClock::now().toSecsSinceEpoch()));
        CBasicEvent::saveUniqueEvent(m_dbManager.db(), 0, CBasicEvent::EVENT_FIRST_START, secs, true, true, true);
    }
    m_dbManager.removeNonExistHistoryItems();
    return 0;
}

void CAppCore::getStartRectPos(QRect &r) const
{
    r = QRect(m_config.LeftX, m_config.LeftY, m_config.Width, m_config.Height);
}

bool CAppCore::openExtraDBHandle(QSqlDatabase &db)
{
    db.setDatabaseName(m_dbPath);
    return db.open();
}

void CAppCore::closeExtraDBHandle(QSqlDatabase &db)
{
    db.close();
}

bool copyPath(QString src, QString dst, bool overwrite)
{
    QDir dir(src);
    if (!dir.exists())
        return false;
    QDir target(dst);
    if (target.exists()) {
        if (!overwrite)
            return false;
        target.removeRecursively();
    }
    dir.mkpath(dst);
    for (const QString &d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        // the inner copy makes its own folder: made here first, it would
        // count as an existing destination and stay empty
        copyPath(src + QLatin1Char('/') + d, dst + QLatin1Char('/') + d, overwrite);
    }
    for (const QString &f : dir.entryList(QDir::Files))
        QFile::copy(src + QLatin1Char('/') + f, dst + QLatin1Char('/') + f);
    target.refresh();
    return target.exists();
}

int CAppCore::_copyNOAFoldersToDoc()
{
    const QString noa = m_config.NOAPath;
    WriteRunLogFile(noa.toUtf8().constData());
    if (QFileInfo::exists(QDir::cleanPath(noa + "/xnoa-html-transform.xsl"))) {
        WriteRunLogFile("noa files exists");
        return 0;
    }
    const QString src = m_config.ResourcesPath + "/noa";
    if (!QDir(src).exists()) {
        WriteRunLogFile("src noa not found");
        return -1;
    }
    const bool ok = copyPath(src, noa, false);
    WriteRunLogFile(ok ? "noa file copy returns 1" : "noa file copy returns 0");
    return 0;
}

int CAppCore::readConfigDB()
{
    QRect desktop;
    QSize screen;
    readScreens(desktop, screen);
    m_config.readSettingsTable(m_dbManager, m_desktopRect, screen);
    m_dbManager.readParameter("LastOpenPath", LastOpenPath, 1);
    m_dbManager.readParameter("LastImportPath", LastImportPath, 1);
    return 0;
}

int CAppCore::saveConfigDB()
{
    return m_config.saveSettingsTable(m_dbManager);
}

ReturnFileEntriesModel *CAppCore::loadReturnEntriesIntoModel(const QString &filter)
{
    if (m_dbManager.isOpened())
        m_dbManager.loadAllHistoryItems(m_retModel, filter, 0);
    else
        m_retModel.clear();
    return &m_retModel;
}

int CAppCore::saveReturnEntry(const CString &name1, const CString &name2, const CString &path)
{
    return m_dbManager.updateOrInsertHistoryItem(name1, name2, path);
}

void CAppCore::removeReturnEntry(const QModelIndex &index)
{
    const QString path = m_retModel.getFilePath(index);
    if (path.isEmpty())
        return;
    QFile::remove(path);
    m_dbManager.removeReturnFileItem(path.toUtf8().constData());
    m_retModel.remove(index);
}

void CAppCore::startRunLog()
{
    if (!m_runLogHeld)
        return;
    m_runLogHeld = false;
    if (m_runLogInitHeld)
        InitRunLogFile();
    m_runLogInitHeld = false;
    const QList<QByteArray> waiting = std::exchange(m_runLogWaiting, {});
    for (const QByteArray &msg : waiting)
        WriteRunLogFile(msg.constData());
}

void CAppCore::InitRunLogFile()
{
    if (m_runLogHeld) {
        m_runLogInitHeld = true;
        m_runLogWaiting.clear();
        return;
    }
    m_runLog.reset();
    auto log = std::make_unique<QFile>(m_runLogPath);
    if (!openLog(*log, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Append | QIODevice::Unbuffered
                           | QIODevice::Text)) {
        informUser(QStringLiteral("File folder is read only, please adjust security settings to allow "
                                       "program write access!"));
        return;
    }
    log->write("Log file created\n");
    m_runLog = std::move(log);
}

void CAppCore::WriteRunLogFile(const char *msg)
{
    if (m_runLogHeld) {
        m_runLogWaiting.append(QByteArray(msg ? msg : ""));
        return;
    }
    if (m_runLog)
        m_runLog->write(logEntry(msg));
    else
        WriteLogFile(m_runLogPath, msg);
}

QByteArray CAppCore::logEntry(const char *msg)
{
    const CString text = CClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + QString::fromUtf8(msg ? msg : "");
    return CString::Formatted("Log: %s\n", text.utf8().constData()).utf8();
}

void CAppCore::WriteLogFile(const CString &path, const char *msg)
{
    QFile f(path);
    if (!openLog(f, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // one write per entry, so entries of several writers stay whole
    f.write(logEntry(msg));
}

void CAppCore::getFilingLogFilePath(CString &path, int kind) const
{
    path = filingLogFilePath(m_runFolder, kind, m_config.MODEDEBUG);
}

CString CAppCore::filingLogFilePath(const CString &runFolder, int kind, bool modeDebug)
{
    if (kind == 0)
        return runFolder + "/netfilelog.txt";
    return runFolder + "/netfileresult" + (modeDebug ? ".ws" : ".txt");
}

int CAppCore::writeSuccFilingLog(const CString &name, const CString &result, const CString &confirmation,
                                  const CString &msg)
{
    CString path;
    getFilingLogFilePath(path, 0);
    return appendSuccFilingLog(path, name, result, confirmation, msg);
}

int CAppCore::appendSuccFilingLog(const CString &path, const CString &name, const CString &result,
                                   const CString &confirmation, const CString &msg)
{
    QFile f(path);
    if (!openLog(f, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return 0;
    const CString now = CClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QByteArray rec;
    rec += CString::Formatted("Time: %s \n", now.utf8().constData()).utf8();
    rec += CString::Formatted("Name: %s\n", name.utf8().constData()).utf8();
    rec += CString::Formatted("Result: %s\n", result.utf8().constData()).utf8();
    rec += CString::Formatted("Confirmation: %s\n", confirmation.utf8().constData()).utf8();
    rec += CString::Formatted("Msg: %s\n\n\n", msg.utf8().constData()).utf8();
    f.write(rec);
    return 0;
}

void CAppCore::getT1013LogFilePath(CString &path, int kind) const
{
    path = m_runFolder + (kind == 0 ? "/efile2log.txt" : "/efile2result.txt");
}

void CAppCore::getTDDLogFilePath(CString &path, int kind) const
{
    static const char *const names[] = {"tddlog.txt", "tddlog2.txt", "findfiles.csv"};
    if (kind >= 0 && kind < 3)
        path = QDir::toNativeSeparators(m_runFolder + m_separator + names[kind]);
    else
        path = m_runFolder + m_separator;
}

void CAppCore::CmdlinePrintResult(const QString &folder, const QString &listFile)
{
    QFile report(QStringLiteral("./taxresult.txt"));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning("cannot create ./taxresult.txt");
        return;
    }
    if (listFile.isEmpty()) {
        report.write("====> no input file\n");
        return;
    }
    CBatchListReader list;
    if (!list.open(listFile)) {
        report.write("====> cannot open input file\n");
        return;
    }
    for (;;) {
        // A line shorter than 3 characters (line feed included) ends the list.
        bool cut = false;
        QByteArray line = list.readLine(cut);
        if (line.size() < 3)
            break;
        if (line.endsWith('\n'))
            line.chop(1);
        // The report goes out through the file's buffer, not a write per return.
        if (cut) {
            // No return file has a path that long; the rest of the line was read past.
            report.write(line + "\n");
            report.write("cannot find return file\n\n");
            continue;
        }
        const QString path = (folder + QString::fromLatin1(line)).simplified();
        report.write(line + "\n");
        report.write(GetTaxResult(path).utf8() + "\n\n");
    }
    if (!report.flush())
        qWarning("cannot write ./taxresult.txt: %s", qPrintable(report.errorString()));
}

CString CAppCore::GetTaxResult(const QString &path)
{
    int result = 0;
    std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(CString(path), result));
    // Only a file that could not be opened is looked up: a missing one is
    // reported as such, any other (a folder, one not readable) as a read error.
    if (result == CFamilyTaxData::kResultCannotOpen && !QFileInfo::exists(path))
        return CString("cannot find return file");
    if (result != 0 || !family)
        return CString(QStringLiteral("return file read error, read error %1").arg(result));
    family->Calculate(FROM_NONE, nullptr);
    return family->GetReturnStatusString(0);
}

void CAppCore::createTestPrintFile()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/testprint.r24";
    qInfo("test print file => %s", qPrintable(path));
    CFamilyTaxData family(MODE_FROM_FILE);
    family.CreateTestPrintFile();
    // Through a temporary file, so that a failed write leaves an earlier one whole.
    QString error;
    if (family.saveToFile(path, &error) != 0)
        qWarning("test print file not written: %s", qPrintable(error));
}
