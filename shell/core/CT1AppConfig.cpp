/*
 * Builds the program's configuration in layers and keeps the user's preferences in the settings
 * table. The constructor sets first values and ties key names to members; setDefaultValue then
 * works out folders, readConfigFile lets a text file override them, and finalize fills what is
 * still empty. That order matters, because setDefaultValue overwrites whatever it finds while
 * finalize respects it, and finalize picks test or production services by a flag the file may set.
 * Preferences travel to and from the database inside one transaction. The two passwords go through
 * CSecretCipher, and m_unreadable carries failures from reading over to saving.
 */
#include "CT1AppConfig.h"
#include "CSecretCipher.h"
#include "CSqliteDBManager.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDebug>

namespace {
// Service-provider keys are issued by the CRA to the software's maker; an
// installation gives the real ones in "gr_path.ini". These stand in for them.
struct TddSet
{
    // Both sets below fill these fields by position. All are plain text pointers, so the compiler
    // accepts two swapped entries; a field added or moved here needs the same change in kTddTest
    // and kTddProd.
    const char *spkeyNetfile;
    const char *spkeyEfile;
    const char *spkeyNetfileMac;
    const char *spkeyEfileMac;
    const char *serviceHost;
    const char *pathDataDelivery;
    const char *pathTdd;
    const char *pathNoa;
    const char *signInHost;
    const char *pathAuth;
    const char *pathCraJs;
};

// Chosen by finalize when MODEDEBUG is on. Entries are taken one by one and only for empty
// members, so a configuration file can replace a single host or key and keep the rest of the set.
const TddSet kTddTest = {
    "T0NETFILE0PLACEHOLDER00000000000", "T0EFILE0PLACEHOLDER0000000000000",
    "T0NETFILE0MAC0PLACEHOLDER0000000", "T0EFILE0MAC0PLACEHOLDER000000000",
    "tdd-test.cra.invalid", "/ebci/awsc/tdd/ws/", "/CertTestDeliveryService", "/CertTestNOAService",
    "signin-test.cra.invalid", "/ebci/awsc/tdd/certtest/auth/start",
    "https://signin-test.cra.invalid/ebci/awsc/tdd/certtest/pub/js/cra.js",
};
// Chosen when MODEDEBUG is off. The data delivery path is the same in both sets; the other entries
// differ, so the sets must not be mixed.
const TddSet kTddProd = {
    "P0NETFILE0PLACEHOLDER00000000000", "P0EFILE0PLACEHOLDER0000000000000",
    "P0NETFILE0MAC0PLACEHOLDER0000000", "P0EFILE0MAC0PLACEHOLDER000000000",
    "tdd.cra.invalid", "/ebci/awsc/tdd/ws/", "/TaxDataDeliveryService", "/NoticeOfAssessmentService",
    "signin.cra.invalid", "/gol-ged/awsc/tdd/auth/start",
    "https://signin.cra.invalid/gol-ged/awsc/tdd/auth/pub/js/cra.js",
};

// Unrecognised text counts as false, an empty value included: " Yes " gives true, "2" gives false.
// A misspelt value in the file therefore switches a flag off, even one that was on before.
bool yesNo(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("yes") || t == QLatin1String("true") || t == QLatin1String("on")
        || t == QLatin1String("y") || t == QLatin1String("1");
}
}

const char *CT1AppConfig::craFilingHost(bool test)
{
    return test ? "filing-test.cra.invalid" : "filing.cra.invalid";
}

const char *CT1AppConfig::quillonHost(bool test)
{
    return test ? "quillon-test.invalid" : "quillon.invalid";
}

// The service's maker issues the real text; an installation gives it in
// "gr_path.ini". This stands in for it.
const char *CT1AppConfig::quillonMsgKey()
{
    return "QUILLON0MSG0PLACEHOLDER0";
}

const char *CT1AppConfig::makerWebHost()
{
    return "www.corvella.invalid";
}

const char *CT1AppConfig::reportEngineJar()
{
    return "corvreport.jar";
}

CT1AppConfig::CT1AppConfig()
{
    // The dates have a first value here, but the software codes do not: they depend on
    // variantNumber and wait for finalize.
    NetfileSoftwareDate = "2025-03-27";
    EfileSoftwareDate = "2025-03-27";
    CorvellaWebServer = makerWebHost();
    // Held as text, though it is a number, so that it can sit in m_textKeys and be overridden like
    // the other text settings.
    MaxReplyBytes = CString::number(kDefaultMaxReplyBytes);
    URL_SEND_RETURN_FILE = "/fileupload.php";
    URL_SEND_COMMENT = "/commentupload.php";
    LeftPaneSize = "270";
    BKColor = "#d0f1ff";
    FontSize = "12";

    // These tables are what makes a key readable from the configuration file; a member without an
    // entry is ignored there. The pointers address this object's own members, so a memberwise copy
    // of the object would still point into the source.
    m_textKeys = {
        {QStringLiteral("NetfileSoftwareCode"), &NetfileSoftwareCode},
        {QStringLiteral("NetfileSoftwareDate"), &NetfileSoftwareDate},
        {QStringLiteral("EfileSoftwareCode"), &EfileSoftwareCode},
        {QStringLiteral("EfileSoftwareDate"), &EfileSoftwareDate},
        {QStringLiteral("QuillonServer"), &QuillonServer},
        {QStringLiteral("QuillonMsgKey"), &QuillonMsgKey},
        {QStringLiteral("CorvellaWebServer"), &CorvellaWebServer},
        {QStringLiteral("MaxReplyBytes"), &MaxReplyBytes},
        {QStringLiteral("URL_SEND_RETURN_FILE"), &URL_SEND_RETURN_FILE},
        {QStringLiteral("URL_SEND_COMMENT"), &URL_SEND_COMMENT},
        {QStringLiteral("LeftPaneSize"), &LeftPaneSize},
        {QStringLiteral("PDFPATH"), &PDFPATH},
        {QStringLiteral("XMLPATH"), &XMLPATH},
        {QStringLiteral("BFORM_XMLPATH"), &BFORM_XMLPATH},
        {QStringLiteral("HTMLPATH"), &HTMLPATH},
        {QStringLiteral("EFILEXML_TEMPLATE_PATH"), &EFILEXML_TEMPLATE_PATH},
        {QStringLiteral("JAVACLASSPATH"), &JAVACLASSPATH},
        {QStringLiteral("JAVAPROJPATH"), &JAVAPROJPATH},
        {QStringLiteral("JVMPATH"), &JVMPATH},
        {QStringLiteral("EOLSERVER"), &EOLSERVER},
        {QStringLiteral("NETFILESERVER"), &NETFILESERVER},
        {QStringLiteral("T1013SERVER"), &T1013SERVER},
        {QStringLiteral("TDDDataFile"), &TDDDataFile},
    };
    // Values for these keys pass through yesNo instead of being stored as text.
    m_boolKeys = {
        {QStringLiteral("PrintLogo"), &PrintLogo},
        {QStringLiteral("PrintHeader"), &PrintHeader},
        {QStringLiteral("PrintTailer"), &PrintTailer},
        {QStringLiteral("FullLog"), &FullLog},
        {QStringLiteral("Allow2nd"), &Allow2nd},
        {QStringLiteral("MODEDEBUG"), &MODEDEBUG},
        {QStringLiteral("NoWarningMsg"), &NoWarningMsg},
        {QStringLiteral("EnableGenPrint"), &EnableGenPrint},
        {QStringLiteral("OverwriteStatus"), &OverwriteStatus},
    };
    // Kept apart from m_textKeys so that tddKeys can list them separately; textMember searches
    // both tables, so the file can set these too.
    m_tddKeys = {
        {QStringLiteral("TDDWEBSERVICE_AFR_SPKEY_NETFILE"), &TDDWEBSERVICE_AFR_SPKEY_NETFILE},
        {QStringLiteral("TDDWEBSERVICE_AFR_SPKEY_EFILE"), &TDDWEBSERVICE_AFR_SPKEY_EFILE},
        {QStringLiteral("TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC"), &TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC},
        {QStringLiteral("TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC"), &TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC},
        {QStringLiteral("TDDWEBSERVICE_NOA_SPKEY_NETFILE"), &TDDWEBSERVICE_NOA_SPKEY_NETFILE},
        {QStringLiteral("TDDWEBSERVICE_NOA_SPKEY_EFILE"), &TDDWEBSERVICE_NOA_SPKEY_EFILE},
        {QStringLiteral("TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC"), &TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC},
        {QStringLiteral("TDDWEBSERVICE_NOA_SPKEY_EFILE_MAC"), &TDDWEBSERVICE_NOA_SPKEY_EFILE_MAC},
        {QStringLiteral("TDDWEBSERVICE_HOST"), &TDDWEBSERVICE_HOST},
        {QStringLiteral("TDDWEBSERVICE_URLPATH_DATADELIVERY_1"), &TDDWEBSERVICE_URLPATH_DATADELIVERY_1},
        {QStringLiteral("TDDWEBSERVICE_URLPATH_TDD_2"), &TDDWEBSERVICE_URLPATH_TDD_2},
        {QStringLiteral("TDDWEBSERVICE_URLPATH_NOA_2"), &TDDWEBSERVICE_URLPATH_NOA_2},
        {QStringLiteral("TDDWEBSERVER_HOST"), &TDDWEBSERVER_HOST},
        {QStringLiteral("TDDWEBSERVER_URLPATH_AUTH"), &TDDWEBSERVER_URLPATH_AUTH},
        {QStringLiteral("TDDWEBSERVER_URLPATH_CRAJS"), &TDDWEBSERVER_URLPATH_CRAJS},
    };

    PreAssessment = -1;
    PostAssessment = -1;
    PrntClientLetter = 0;
    SaveBackup = 0;
}

CT1AppConfig::~CT1AppConfig() = default;

// Lists names in table order. The keys of m_tddKeys are left out, although textMember accepts them
// as well.
QStringList CT1AppConfig::textKeys() const
{
    QStringList l;
    for (const auto &k : m_textKeys)
        l << k.first;
    return l;
}

QStringList CT1AppConfig::boolKeys() const
{
    QStringList l;
    for (const auto &k : m_boolKeys)
        l << k.first;
    return l;
}

QStringList CT1AppConfig::tddKeys() const
{
    QStringList l;
    for (const auto &k : m_tddKeys)
        l << k.first;
    return l;
}

// Matching is exact and case-sensitive. The pointer leads straight into this object, so writing
// through it changes the setting; nullptr tells readConfigFile to try boolMember next.
CString *CT1AppConfig::textMember(const QString &key)
{
    for (const auto &k : m_textKeys)
        if (k.first == key)
            return k.second;
    for (const auto &k : m_tddKeys)
        if (k.first == key)
            return k.second;
    return nullptr;
}

bool *CT1AppConfig::boolMember(const QString &key)
{
    for (const auto &k : m_boolKeys)
        if (k.first == key)
            return k.second;
    return nullptr;
}

// Empty means "not set". A file line such as "EOLSERVER=" therefore does not blank the server for
// good: finalize sees the empty member and puts the default in.
void CT1AppConfig::setStringValIfNotSet(CString &member, const CString &value)
{
    if (member.isEmpty())
        member = value;
}

// Assigns without looking at earlier values, so it has to run before readConfigFile or it would
// undo the file's paths.
void CT1AppConfig::setDefaultValue(const CString &appFolder, const CString &docFolder)
{
    HTMLPATH = appFolder + "/help";
    EFILEXML_TEMPLATE_PATH = appFolder + "/bin";
    BFORM_XMLPATH = appFolder + "/BFormxml";
    // Taken relative to the executable, not to appFolder. In a macOS bundle this leads from
    // Contents/MacOS to Contents/Resources.
    ResourcesPath = QDir(QStringLiteral("%1/../Resources").arg(QCoreApplication::applicationDirPath())).path();
    PDFPATH = QStringLiteral("%1/pdf").arg(ResourcesPath);
    XMLPATH = QStringLiteral("%1/xml").arg(ResourcesPath);
    // The colon is the class path separator of Unix-like systems. With resources in /app/Resources
    // the result is "/app/Resources/itext13.jar:/app/Resources/corvreport.jar".
    JAVACLASSPATH = QStringLiteral("%1/itext13.jar:%2/").arg(ResourcesPath, ResourcesPath) + reportEngineJar();
    RetPath = QDir::toNativeSeparators(docFolder + "/data");
    RetPdfPath = RetPath;
    // With docFolder "/home/u/docs" this is "/home/u/docs/data/noa1". readSettingsTable may
    // replace RetPath but does not touch NOAPath, so the two can end up in different places.
    NOAPath = QDir::toNativeSeparators(docFolder + "/data" + "/noa1");
    PdfPathSameAsRet = 0;
}

// False means the file could not be opened, which includes a null path, and leaves the members as
// they were. True means only that it was read: unknown keys are skipped silently. When a key
// occurs twice, the later line wins, and likewise a later file.
bool CT1AppConfig::readConfigFile(const char *utf8Path)
{
    QFile f(QString::fromUtf8(utf8Path ? utf8Path : ""));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        // Section headings are skipped, so a key means the same under any of them. Comment marks
        // count only at the start of a line; a '#' further on belongs to the value.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('[')))
            continue;
        // Splits at the first '=', so the value may hold more of them:
        // "URL_SEND_COMMENT=/c.php?a=b" gives the value "/c.php?a=b". A line without '=' yields -1
        // and one with no key yields 0; both are dropped.
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (CString *t = textMember(key))
            *t = value;
        else if (bool *b = boolMember(key))
            *b = yesNo(value);
    }
    // Runs after the last line, so MODEDEBUG and the paths count wherever they stand in the file.
    afterReadConfigFile();
    return true;
}

void CT1AppConfig::afterReadConfigFile()
{
    if (MODEDEBUG) {
        qInfo().noquote() << "jclass path " + JAVACLASSPATH;
        qInfo().noquote() << "jpdf path " + PDFPATH;
        qInfo().noquote() << "jxml path " + XMLPATH;
    }
}

// Call it after the configuration files are read. Members once filled stay filled: changing
// MODEDEBUG afterwards and calling this again does not switch hosts or keys.
void CT1AppConfig::finalize()
{
    const CString filing = craFilingHost(MODEDEBUG);
    setStringValIfNotSet(NETFILESERVER, filing);
    setStringValIfNotSet(EOLSERVER, filing);
    setStringValIfNotSet(T1013SERVER, filing);
    setStringValIfNotSet(QuillonServer, quillonHost(MODEDEBUG));
    setStringValIfNotSet(QuillonMsgKey, quillonMsgKey());

    // Variants 1 and 2 get "097", any other number "095". Both filing methods share the default,
    // yet the file can give each its own code.
    const char *code = (variantNumber == 1 || variantNumber == 2) ? "097" : "095";
    setStringValIfNotSet(NetfileSoftwareCode, code);
    setStringValIfNotSet(EfileSoftwareCode, code);

    const TddSet &s = MODEDEBUG ? kTddTest : kTddProd;
    setStringValIfNotSet(TDDWEBSERVICE_AFR_SPKEY_NETFILE, s.spkeyNetfile);
    setStringValIfNotSet(TDDWEBSERVICE_AFR_SPKEY_EFILE, s.spkeyEfile);
    setStringValIfNotSet(TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC, s.spkeyNetfileMac);
    setStringValIfNotSet(TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC, s.spkeyEfileMac);
    // The notice-of-assessment service takes the same key as Auto-fill.
    setStringValIfNotSet(TDDWEBSERVICE_NOA_SPKEY_NETFILE, TDDWEBSERVICE_AFR_SPKEY_NETFILE);
    // These copies must follow the AFR lines above: a key given in the file for AFR alone then
    // serves here too, rather than the built-in one.
    setStringValIfNotSet(TDDWEBSERVICE_NOA_SPKEY_EFILE, TDDWEBSERVICE_AFR_SPKEY_EFILE);
    setStringValIfNotSet(TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC, TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC);
    setStringValIfNotSet(TDDWEBSERVICE_NOA_SPKEY_EFILE_MAC, TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC);
    setStringValIfNotSet(TDDWEBSERVICE_HOST, s.serviceHost);
    setStringValIfNotSet(TDDWEBSERVICE_URLPATH_DATADELIVERY_1, s.pathDataDelivery);
    setStringValIfNotSet(TDDWEBSERVICE_URLPATH_TDD_2, s.pathTdd);
    setStringValIfNotSet(TDDWEBSERVICE_URLPATH_NOA_2, s.pathNoa);
    setStringValIfNotSet(TDDWEBSERVER_HOST, s.signInHost);
    setStringValIfNotSet(TDDWEBSERVER_URLPATH_AUTH, s.pathAuth);
    setStringValIfNotSet(TDDWEBSERVER_URLPATH_CRAJS, s.pathCraJs);
}

// Names are compared exactly, and a null key is not protected. readProtected and saveProtected do
// not consult this list, so a key newly passed to them has to be added here as well.
bool CT1AppConfig::isProtectedKey(const char *key)
{
    const QByteArray k(key ? key : "");
    return k == "BusinessEFilePassword" || k == "BusinessEFilePasswordDbg" || k == "QuillonPswd";
}

// Returns true only when a stored value was found and opened; otherwise value is left untouched. A
// missing row is not marked unreadable, only one the cipher refuses.
bool CT1AppConfig::readProtected(CSqliteDBManager &db, const char *key, CString &value)
{
    const QString name = QString::fromUtf8(key);
    // Clears the mark of an earlier read first, so the list reflects the latest attempt and holds
    // a name at most once.
    m_unreadable.removeAll(name);
    CString stored;
    if (db.readParameter(key, stored, 0) <= 0)
        return false;
    QString plain;
    // saveProtected builds its cipher from the same folder and passes the same name; both must
    // match for a stored value to open again.
    CSecretCipher cipher(db.dbFolder());
    if (!cipher.unprotect(stored, name, plain)) {
        qWarning().noquote() << "setting" << key << "cannot be opened with this installation's key";
        m_unreadable.append(name);
        return false;
    }
    value = plain;
    return true;
}

// Gives one display name per line for a message to the user, or empty text when every read
// succeeded. Any key other than QuillonPswd is shown as the EFILE password.
QString CT1AppConfig::unreadableProtectedNames() const
{
    QStringList names;
    for (const QString &k : m_unreadable)
        names << (k == QLatin1String("QuillonPswd") ? QStringLiteral("Quillon password")
                                                    : QStringLiteral("EFILE password"));
    return names.join(QLatin1Char('\n'));
}

// True can also mean that nothing was written, when an unreadable value was deliberately kept. A
// non-empty value does replace an unreadable one.
bool CT1AppConfig::saveProtected(CSqliteDBManager &db, const char *key, const CString &value)
{
    const QString name = QString::fromUtf8(key);
    // A value that could not be read shows as empty: saving that empty text
    // would throw the stored value away.
    if (m_unreadable.contains(name) && value.isEmpty())
        return true;
    QString stored;
    CSecretCipher cipher(db.dbFolder());
    if (!cipher.protect(value, QString::fromUtf8(key), stored)) {
        // never fall back to the plain password
        qWarning().noquote() << "setting" << key << "not saved: no key to protect it";
        return false;
    }
    // Both 0 (inserted) and 1 (updated) are successes; only a negative result is a failure.
    if (db.saveParameter(key, CString(stored), 0) < 0)
        return false;
    m_unreadable.removeAll(name);
    return true;
}

// The result is 0 whatever happens; a password that cannot be opened is reported through
// unreadableProtectedNames instead.
int CT1AppConfig::readSettingsTable(CSqliteDBManager &db, const QRect &desktop, const QSize &screen)
{
    // The thirty reads answer from one snapshot of the settings table; the
    // read transaction keeps every value from the same state of the file
    // also when the snapshot cannot be taken and each read queries the file.
    const bool own = db.db().transaction();
    // Started inside the transaction, so the snapshot and any fallback queries see the same state
    // of the file.
    db.beginSettingsSnapshot();
    db.readParameter("LeftPaneSize", LeftPaneSize, 0);
    CString color;
    // Only the length is checked: "#d0f1ff" has 7 characters and passes, while "#fff" is refused
    // and the present colour stays.
    if (db.readParameter("BKColor", color, 0) > 0 && color.size() == 7)
        BKColor = color;
    db.readParameter("FontSize", FontSize, 0);
    db.readParameter("LeftX", LeftX);
    db.readParameter("LeftY", LeftY);
    db.readParameter("Width", Width);
    db.readParameter("Height", Height);
    bool defaulted = false;
    // If either size is zero, both are worked out anew, leaving the left and top margins on the
    // opposite sides too. A 1920 x 1080 screen with LeftX 20 and LeftY 60 gives 1880 x 960.
    if (Width == 0 || Height == 0) {
        Width = screen.width() - 2 * LeftX;
        Height = screen.height() - 2 * LeftY;
        defaulted = true;
    }
    qInfo().noquote() << QStringLiteral("left x: %1").arg(LeftX);
    qInfo().noquote() << QStringLiteral("left y: %1").arg(LeftY);
    // Tests only the window's top-left corner, for instance after a monitor was removed. Width and
    // Height are not changed here.
    if (defaulted || !desktop.contains(QPoint(LeftX, LeftY))) {
        LeftX = 20;
        LeftY = 60;
    }
    qInfo().noquote() << "read leftpanel " + LeftPaneSize;
    qInfo().noquote() << "read fs " + FontSize;

    db.readParameter("RetPath", RetPath, 1);
    db.readParameter("RetPdfPath", RetPdfPath, 1);
    db.readParameter("PdfPathSameAsRet", PdfPathSameAsRet);
    db.readParameter("BusinessName", BusinessName, 0);
    db.readParameter("BusinessAddr", BusinessAddr, 0);
    db.readParameter("BusinessCity", BusinessCity, 0);
    db.readParameter("BusinessProv", BusinessProv, 0);
    db.readParameter("BusinessPostcode", BusinessPostcode, 0);
    db.readParameter("BusinessPhone", BusinessPhone, 0);
    db.readParameter(efileNumKey(), BusinessEFileNum, 0);
    readProtected(db, efilePasswordKey(), BusinessEFilePassword);
    db.readParameter("DiscounterCode", DiscounterCode, 0);
    db.readParameter("PreAssessment", PreAssessment);
    db.readParameter("PostAssessment", PostAssessment);
    db.readParameter("PrntClientLetter", PrntClientLetter);
    db.readParameter("SaveBackup", SaveBackup);
    db.readParameter("ShowRelMsg", ShowRelMsg, 0);
    db.readParameter("FilingReport", FilingReport);
    db.readParameter("CustomizedClientLetter", CustomizedClientLetter);
    db.readParameter("CustomizedClientLetter_Ver", CustomizedClientLetter_Ver);
    db.readParameter("QuillonEmail", QuillonEmail, 0);
    readProtected(db, "QuillonPswd", QuillonPswd);
    db.readParameter("QNFromEmail", QNFromEmail, 0);
    // Without this, later reads would go on answering from the old rows until a save, or until the
    // file is closed or opened.
    db.endSettingsSnapshot();
    // Ends only a transaction begun here; one already running is left to whoever started it. The
    // rollback keeps a failed commit from leaving the connection inside a transaction.
    if (own && !db.db().commit())
        db.db().rollback();
    return 0;
}

// Returns 0 when everything was stored and -1 otherwise. The window position and size, the colour,
// the font size and CustomizedClientLetter_Ver are read by readSettingsTable but not written here.
int CT1AppConfig::saveSettingsTable(CSqliteDBManager &db)
{
    // All or nothing: a half-saved set of preferences would be a mix of old
    // and new that nobody chose.
    const bool own = db.db().transaction();
    bool ok = true;
    // A failure sticks: later successes do not set ok back to true, so one bad row is enough to
    // undo the whole set.
    auto keep = [&ok](int r) {
        if (r < 0)
            ok = false;
    };
    keep(db.saveParameter("LeftPaneSize", LeftPaneSize, 0));
    keep(db.saveParameter("RetPath", RetPath, 1));
    keep(db.saveParameter("RetPdfPath", RetPdfPath, 1));
    keep(db.saveParameter("PdfPathSameAsRet", PdfPathSameAsRet));
    keep(db.saveParameter("BusinessName", BusinessName, 0));
    keep(db.saveParameter("BusinessAddr", BusinessAddr, 0));
    keep(db.saveParameter("BusinessCity", BusinessCity, 0));
    keep(db.saveParameter("BusinessProv", BusinessProv, 0));
    keep(db.saveParameter("BusinessPostcode", BusinessPostcode, 0));
    keep(db.saveParameter("BusinessPhone", BusinessPhone, 0));
    keep(db.saveParameter(efileNumKey(), BusinessEFileNum, 0));
    // After an earlier failure the password is not attempted, so its mark in m_unreadable is not
    // cleared by a save that will be undone.
    if (ok && !saveProtected(db, efilePasswordKey(), BusinessEFilePassword))
        ok = false;
    keep(db.saveParameter("DiscounterCode", DiscounterCode, 0));
    keep(db.saveParameter("PreAssessment", PreAssessment));
    keep(db.saveParameter("PostAssessment", PostAssessment));
    keep(db.saveParameter("PrntClientLetter", PrntClientLetter));
    keep(db.saveParameter("SaveBackup", SaveBackup));
    keep(db.saveParameter("ShowRelMsg", ShowRelMsg, 0));
    keep(db.saveParameter("FilingReport", FilingReport));
    keep(db.saveParameter("CustomizedClientLetter", CustomizedClientLetter));
    keep(db.saveParameter("QuillonEmail", QuillonEmail, 0));
    if (ok && !saveProtected(db, "QuillonPswd", QuillonPswd))
        ok = false;
    keep(db.saveParameter("QNFromEmail", QNFromEmail, 0));
    // When the transaction was not begun here, nothing is committed or rolled back; the result
    // tells the caller about the failure.
    if (own) {
        if (ok && !db.db().commit())
            ok = false;
        if (!ok)
            db.db().rollback();
    }
    return ok ? 0 : -1;
}

// Takes the settings as they stand at the call, so finalize must have filled EfileSoftwareCode and
// readSettingsTable the business details. The passwords are not handed over.
CCalcSettings CT1AppConfig::calcSettings() const
{
    CCalcSettings s;
    s.BusinessName = BusinessName;
    s.BusinessAddr = BusinessAddr;
    s.BusinessCity = BusinessCity;
    s.BusinessProv = BusinessProv;
    s.BusinessPostcode = BusinessPostcode;
    s.BusinessPhone = BusinessPhone;
    s.BusinessEFileNum = BusinessEFileNum;
    s.EfileSoftwareCode = EfileSoftwareCode;
    s.DiscounterCode = DiscounterCode;
    s.PreAssessment = PreAssessment;
    s.PostAssessment = PostAssessment;
    s.OverwriteStatus = OverwriteStatus;
    return s;
}
