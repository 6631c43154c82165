#pragma once
// The settings record: the keys of "gr_path.ini" with their defaults, the
// endpoints chosen by MODEDEBUG, and the preferences kept in tb_config.
// Members carry the names of their keys; the rest of the system reads them
// directly.
#include "CCalcSettings.h"
#include "CString.h"
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QStringList>

class CSqliteDBManager;

class CT1AppConfig
{
public:
    CT1AppConfig();
    virtual ~CT1AppConfig();
    CT1AppConfig(const CT1AppConfig &) = delete;
    CT1AppConfig &operator=(const CT1AppConfig &) = delete;

    // Derived folder defaults (application folder, document folder).
    void setDefaultValue(const CString &appFolder, const CString &docFolder);
    // Reads one "gr_path.ini" (path as UTF-8): KEY=value lines, '#' or ';'
    // starts a comment line, [sections] are ignored; yes/no keys take
    // yes/true/on/1 as yes and anything else as no. A missing file changes
    // nothing. Returns whether the file was read.
    bool readConfigFile(const char *utf8Path);
    virtual void afterReadConfigFile();
    // Fills the hosts and codes left empty; picks test or production values.
    void finalize();

    // tb_config: preferences and the window layout. desktop is the union of
    // all screens, screen the primary screen's size.
    int readSettingsTable(CSqliteDBManager &db, const QRect &desktop, const QSize &screen);
    // Saves every preference in one transaction: 0 when all were written,
    // -1 when none was (the database is read-only, locked or failing; the
    // reason is the manager's lastErrorText). A password setting whose
    // stored value could not be read and that was left empty keeps its
    // stored value.
    int saveSettingsTable(CSqliteDBManager &db);
    // A password setting, kept protected in tb_config.
    bool readProtected(CSqliteDBManager &db, const char *key, CString &value);
    bool saveProtected(CSqliteDBManager &db, const char *key, const CString &value);
    static bool isProtectedKey(const char *key);
    // The password settings whose stored values could not be opened with
    // this installation's key file (missing or damaged), by key.
    const QStringList &unreadableProtectedKeys() const { return m_unreadable; }
    // The same as names a user knows ("EFILE password", ...), one a line.
    QString unreadableProtectedNames() const;
    const char *efileNumKey() const { return MODEDEBUG ? "BusinessEFileNumDbg" : "BusinessEFileNum"; }
    const char *efilePasswordKey() const
    {
        return MODEDEBUG ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword";
    }

    // The preferences the return model's calculation reads (no password).
    CCalcSettings calcSettings() const;

    // Text and yes/no keys of the file, in binding order.
    QStringList textKeys() const;
    QStringList boolKeys() const;
    QStringList tddKeys() const; // the CRA data-download values that a file may give
    CString *textMember(const QString &key);
    bool *boolMember(const QString &key);

    // The base configuration's variant number: 1 or 2 give the software code "097".
    int variantNumber = 0;

    // --- keys of "gr_path.ini" ---
    CString NetfileSoftwareCode;
    CString NetfileSoftwareDate;
    CString EfileSoftwareCode;
    CString EfileSoftwareDate;
    CString QuillonServer;
    // The 24-character text shared with the document service that its
    // "msg1" digests end with.
    CString QuillonMsgKey;
    CString CorvellaWebServer;
    CString MaxReplyBytes; // largest web reply taken, in bytes
    static constexpr qint64 kDefaultMaxReplyBytes = 64LL << 20; // 64 MiB, the web client's own default
    CString URL_SEND_RETURN_FILE;
    CString URL_SEND_COMMENT;
    CString LeftPaneSize;
    CString PDFPATH;
    CString XMLPATH;
    CString BFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString JVMPATH;
    bool PrintLogo = true;
    bool PrintHeader = true;
    bool PrintTailer = true;
    bool FullLog = false;
    bool Allow2nd = false;
    CString EOLSERVER;
    CString NETFILESERVER;
    CString T1013SERVER;
    bool MODEDEBUG = false;
    bool NoWarningMsg = false;
    bool EnableGenPrint = false;
    bool OverwriteStatus = false;
    CString TDDDataFile;

    // --- members that no file key names ---
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    CString BKColor;
    CString FontSize;
    CString ResourcesPath;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;      // under BusinessEFileNum or ...Dbg by MODEDEBUG
    CString BusinessEFilePassword; // under BusinessEFilePassword or ...Dbg by MODEDEBUG
    CString DiscounterCode;
    int PreAssessment = -1;
    int PostAssessment = -1;
    int PrntClientLetter = 0;
    int SaveBackup = 0;
    CString RetPath;
    CString RetPdfPath;
    CString NOAPath;
    int PdfPathSameAsRet = 0;
    CString ShowRelMsg;
    bool FilingReport = false;
    bool CustomizedClientLetter = false;
    int CustomizedClientLetter_Ver = 0;
    bool ClientLetterFetched = false;
    CString QuillonEmail;
    CString QuillonPswd;
    CString QNFromEmail;

    // --- CRA data-download values, test or production set by finalize ---
    // Each may also be given in "gr_path.ini" under its own name; a given
    // value is kept whatever the mode.
    CString TDDWEBSERVICE_AFR_SPKEY_NETFILE;
    CString TDDWEBSERVICE_AFR_SPKEY_EFILE;
    CString TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC;
    CString TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC;
    CString TDDWEBSERVICE_NOA_SPKEY_NETFILE;
    CString TDDWEBSERVICE_NOA_SPKEY_EFILE;
    CString TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC;
    CString TDDWEBSERVICE_NOA_SPKEY_EFILE_MAC;
    CString TDDWEBSERVICE_HOST;
    CString TDDWEBSERVICE_URLPATH_DATADELIVERY_1;
    CString TDDWEBSERVICE_URLPATH_TDD_2;
    CString TDDWEBSERVICE_URLPATH_NOA_2;
    CString TDDWEBSERVER_HOST;
    CString TDDWEBSERVER_URLPATH_AUTH;
    CString TDDWEBSERVER_URLPATH_CRAJS;

    // Built-in values (defaults of the settings above).
    static const char *craFilingHost(bool test);
    static const char *quillonHost(bool test);
    static const char *quillonMsgKey();
    static const char *makerWebHost();
    static const char *reportEngineJar();

private:
    static void setStringValIfNotSet(CString &member, const CString &value);

    QList<QPair<QString, CString *>> m_textKeys;
    QList<QPair<QString, bool *>> m_boolKeys;
    QList<QPair<QString, CString *>> m_tddKeys;
    QStringList m_unreadable;
};
