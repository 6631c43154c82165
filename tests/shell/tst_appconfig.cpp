/*
 * Checks how CT1AppConfig settles its values from built-in defaults, two key=value files read one
 * after the other, a finalize step that fills what is still empty, and the tb_config table of a
 * database. The file tests go through load(), which fixes the order of those calls, and look at
 * members directly or by key name through valueOf(). The table tests open a database in a
 * temporary folder of their own, save and read through it, and check the raw rows with
 * storedValue(). Passwords are followed down to the bytes on disk, since the key file lies in the
 * same folder as the database.
 */
#include <QtTest>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "CSecretCipher.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"

namespace {
// Tries the text members first and the yes/no members second, so one string column can hold the
// expected value of either kind. A key known to neither lookup gives a marker text, which fails
// the comparison instead of dereferencing a null pointer.
QString valueOf(CT1AppConfig &c, const QString &key)
{
    if (CString *t = c.textMember(key))
        return *t;
    if (bool *b = c.boolMember(key))
        return *b ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("<unbound>");
}

// A short write counts as failure. The QFile closes when it goes out of scope, so the content is
// on disk before the caller has it read.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(content) == content.size();
}

// A file that can't be opened and an empty file both give an empty array. A check that some text
// is absent therefore proves something only after the file is known to have content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Defaults, the run folder's file, the application folder's file, finalize.
void load(CT1AppConfig &c, const QString &runIni, const QString &appIni)
{
    // The order matters: the later file overrides the earlier one, and finalize comes last because
    // it fills what the files left empty and needs to know by then whether they turned MODEDEBUG
    // on.
    c.setDefaultValue("/app", "/doc");
    c.readConfigFile(runIni.toUtf8().constData());
    c.readConfigFile(appIni.toUtf8().constData());
    c.finalize();
}

// Takes a folder, not a file name: the database appears in it as mydata2024n.db. The result is
// openDBFile's own, and the callers require 0.
int openIn(CSqliteDBManager &m, const QString &folder)
{
    CString path = folder;
    bool unused = false;
    return m.openDBFile(path, unused);
}

QString storedValue(CSqliteDBManager &m, const char *name)
{
    QSqlQuery q(m.db());
    // Should a name have several rows, the one with the highest id is taken.
    q.prepare("select value from tb_config where name=:n order by id desc");
    q.bindValue(":n", QString::fromLatin1(name));
    if (!q.exec() || !q.next())
        return QStringLiteral("<none>");
    return q.value(0).toString();
}
}

// QtTest runs the private slots as tests in the order declared; a slot whose name ends in _data
// supplies the rows for the slot without that ending. The class has no members, so nothing carries
// over from one test to the next.
class TestAppConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysOfTheFile();
    void defaultsWithoutAnyFile();
    void readOrder_data();
    void readOrder();
    void variantNumberPicksTheCode();
    void passwordsAreNeverStoredPlain();
    void legacyPlainPasswordIsReadAndProtectedOnSave();
    void readingSettingsLeavesTheFileToOtherWriters();
    void alteredOrForeignSecretIsRefused();
    void testModeUsesItsOwnEfileKeys();
    void geometryRules_data();
    void geometryRules();
    void tableValuesAndWhatSavingLeavesOut();
};

// QStringList comparison is sensitive to order, so this pins both the set of bound keys and their
// sequence. Binding a new key means extending the list here at the same position.
void TestAppConfig::keysOfTheFile()
{
    CT1AppConfig c;
    QCOMPARE(c.textKeys(),
             QStringList({"NetfileSoftwareCode", "NetfileSoftwareDate", "EfileSoftwareCode", "EfileSoftwareDate",
                          "QuillonServer", "QuillonMsgKey", "CorvellaWebServer", "MaxReplyBytes", "URL_SEND_RETURN_FILE", "URL_SEND_COMMENT",
                          "LeftPaneSize", "PDFPATH", "XMLPATH", "BFORM_XMLPATH", "HTMLPATH",
                          "EFILEXML_TEMPLATE_PATH", "JAVACLASSPATH", "JAVAPROJPATH", "JVMPATH", "EOLSERVER",
                          "NETFILESERVER", "T1013SERVER", "TDDDataFile"}));
    QCOMPARE(c.boolKeys(), QStringList({"PrintLogo", "PrintHeader", "PrintTailer", "FullLog", "Allow2nd", "MODEDEBUG",
                                        "NoWarningMsg", "EnableGenPrint", "OverwriteStatus"}));
    QCOMPARE(c.tddKeys().size(), 15);
}

void TestAppConfig::defaultsWithoutAnyFile()
{
    // The subfolders a and b are not created, so both reads meet a missing file, which has to
    // leave the defaults alone.
    QTemporaryDir none;
    CT1AppConfig c;
    load(c, none.filePath("a/gr_path.ini"), none.filePath("b/gr_path.ini"));
    // The argument false picks the production host. The two other filing hosts are compared with
    // this member, so all three must end up the same.
    QCOMPARE(c.NETFILESERVER, CString(CT1AppConfig::craFilingHost(false)));
    QCOMPARE(c.EOLSERVER, c.NETFILESERVER);
    QCOMPARE(c.T1013SERVER, c.NETFILESERVER);
    QCOMPARE(c.QuillonServer, CString(CT1AppConfig::quillonHost(false)));
    QCOMPARE(c.CorvellaWebServer, CString(CT1AppConfig::makerWebHost()));
    QCOMPARE(c.QuillonMsgKey, CString(CT1AppConfig::quillonMsgKey()));
    // Checks the form and not the value. Without the anchors a longer text that merely contains 24
    // such characters would pass.
    QVERIFY(QRegularExpression("^[A-Z0-9]{24}$").match(c.QuillonMsgKey).hasMatch());
    QCOMPARE(c.NetfileSoftwareCode, CString("095"));
    QCOMPARE(c.EfileSoftwareCode, CString("095"));
    QCOMPARE(c.NetfileSoftwareDate, CString("2025-03-27"));
    QCOMPARE(c.EfileSoftwareDate, CString("2025-03-27"));
    QCOMPARE(c.URL_SEND_RETURN_FILE, CString("/fileupload.php"));
    QCOMPARE(c.URL_SEND_COMMENT, CString("/commentupload.php"));
    QCOMPARE(c.LeftPaneSize, CString("270"));
    QVERIFY(c.PDFPATH.endsWith("/../Resources/pdf"));
    QVERIFY(c.XMLPATH.endsWith("/../Resources/xml"));
    QVERIFY(c.JAVACLASSPATH.startsWith(c.ResourcesPath + "/itext13.jar:" + c.ResourcesPath + "/"));
    // Program paths grow from the first argument load() gives to setDefaultValue and data paths
    // from the second: "/app" becomes "/app/help", "/doc" becomes "/doc/data".
    QCOMPARE(c.HTMLPATH, CString("/app/help"));
    QCOMPARE(c.EFILEXML_TEMPLATE_PATH, CString("/app/bin"));
    QCOMPARE(c.BFORM_XMLPATH, CString("/app/BFormxml"));
    QCOMPARE(c.RetPath, CString("/doc/data"));
    QCOMPARE(c.RetPdfPath, CString("/doc/data"));
    QCOMPARE(c.NOAPath, CString("/doc/data/noa1"));
    QVERIFY(c.JAVAPROJPATH.isEmpty() && c.JVMPATH.isEmpty() && c.TDDDataFile.isEmpty());
    QVERIFY(c.PrintLogo && c.PrintHeader && c.PrintTailer);
    QVERIFY(!c.FullLog && !c.Allow2nd && !c.MODEDEBUG && !c.NoWarningMsg && !c.EnableGenPrint && !c.OverwriteStatus);
    QCOMPARE(c.BKColor, CString("#d0f1ff"));
    QCOMPARE(c.FontSize, CString("12"));
    QCOMPARE(c.PreAssessment, -1);
    QCOMPARE(c.PostAssessment, -1);
    QCOMPARE(c.PrntClientLetter, 0);
    QCOMPARE(c.SaveBackup, 0);
    QCOMPARE(c.PdfPathSameAsRet, 0);
    // production data-download set
    QCOMPARE(c.TDDWEBSERVICE_URLPATH_DATADELIVERY_1, CString("/ebci/awsc/tdd/ws/"));
    QCOMPARE(c.TDDWEBSERVICE_URLPATH_TDD_2, CString("/TaxDataDeliveryService"));
    QCOMPARE(c.TDDWEBSERVICE_URLPATH_NOA_2, CString("/NoticeOfAssessmentService"));
    QCOMPARE(c.TDDWEBSERVER_URLPATH_AUTH, CString("/gol-ged/awsc/tdd/auth/start"));
    QVERIFY(c.TDDWEBSERVER_URLPATH_CRAJS.startsWith("https://"));
    QVERIFY(c.TDDWEBSERVER_URLPATH_CRAJS.endsWith("/gol-ged/awsc/tdd/auth/pub/js/cra.js"));
    const QRegularExpression key32("^[A-Za-z0-9]{32}$");
    // The loop goes over pointers, which spares copying the strings. QVERIFY returns from the test
    // at the first key of the wrong form.
    for (const CString *k : {&c.TDDWEBSERVICE_AFR_SPKEY_NETFILE, &c.TDDWEBSERVICE_AFR_SPKEY_EFILE,
                             &c.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC, &c.TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC})
        QVERIFY(key32.match(*k).hasMatch());
    // The NOA and AFR services share a key within one filing channel, while the NETFILE and EFILE
    // channels must not share theirs.
    QCOMPARE(c.TDDWEBSERVICE_NOA_SPKEY_NETFILE, c.TDDWEBSERVICE_AFR_SPKEY_NETFILE);
    QCOMPARE(c.TDDWEBSERVICE_NOA_SPKEY_EFILE_MAC, c.TDDWEBSERVICE_AFR_SPKEY_EFILE_MAC);
    QVERIFY(c.TDDWEBSERVICE_AFR_SPKEY_NETFILE != c.TDDWEBSERVICE_AFR_SPKEY_EFILE);
}

// Each row gives the content of the two files, one key to look at and the text valueOf() should
// return for it, so yes/no settings are expected as "1" or "0".
void TestAppConfig::readOrder_data()
{
    QTest::addColumn<QByteArray>("runIni"); // empty: no file
    QTest::addColumn<QByteArray>("appIni");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both files: the application folder's wins")
        << QByteArray("LeftPaneSize=300\n") << QByteArray("LeftPaneSize=310\n") << "LeftPaneSize" << "310";
    QTest::newRow("run folder only") << QByteArray("LeftPaneSize=300\n") << QByteArray() << "LeftPaneSize" << "300";
    QTest::newRow("application folder only") << QByteArray() << QByteArray("LeftPaneSize=310\n") << "LeftPaneSize" << "310";
    // A later file changes just the keys it names: LeftPaneSize goes from 300 to 310, while
    // JVMPATH, absent from the second file, keeps /jvm/a.
    QTest::newRow("the other file's keys stay")
        << QByteArray("JVMPATH=/jvm/a\nLeftPaneSize=300\n") << QByteArray("LeftPaneSize=310\n") << "JVMPATH" << "/jvm/a";
    // finalize derives PDFPATH when nothing was given, so it has to leave a value from a file
    // alone.
    QTest::newRow("a file replaces a derived default")
        << QByteArray("PDFPATH=/opt/pdf\n") << QByteArray() << "PDFPATH" << "/opt/pdf";
    QTest::newRow("yes") << QByteArray("Allow2nd=yes\n") << QByteArray() << "Allow2nd" << "1";
    QTest::newRow("1") << QByteArray("FullLog=1\n") << QByteArray() << "FullLog" << "1";
    // FullLog is false by default, so the first file must turn it on for this row to show that
    // "no" clears a value already set.
    QTest::newRow("no in the second file wins") << QByteArray("FullLog=true\n") << QByteArray("FullLog=no\n") << "FullLog" << "0";
    QTest::newRow("default yes turned off") << QByteArray("PrintLogo=0\n") << QByteArray() << "PrintLogo" << "0";
    // The section line must not become part of the key, the two comment lines must not count as
    // settings, and the blanks around key and value as well as the carriage return must be trimmed
    // off.
    QTest::newRow("comments, sections and blanks")
        << QByteArray("[General]\n# NETFILESERVER=bad\n; x\n  NETFILESERVER = host.local  \r\n") << QByteArray()
        << "NETFILESERVER" << "host.local";
    // Key names are case-sensitive: leftpanesize=9 is as unknown as Nothing=1, and LeftPaneSize
    // stays at its default of 270.
    QTest::newRow("unknown keys have no effect")
        << QByteArray("Nothing=1\nleftpanesize=9\n") << QByteArray() << "LeftPaneSize" << "270";
    // Test mode changes what an empty host is filled with; it does not replace a host that a file
    // gave. The next row uses the same file to show the other side: EOLSERVER was left empty and
    // takes the test host.
    QTest::newRow("test mode: a given host stays")
        << QByteArray("MODEDEBUG=yes\nNETFILESERVER=mine.local\n") << QByteArray() << "NETFILESERVER" << "mine.local";
    QTest::newRow("test mode: the other hosts take the test host")
        << QByteArray("MODEDEBUG=yes\nNETFILESERVER=mine.local\n") << QByteArray() << "EOLSERVER"
        << QString::fromLatin1(CT1AppConfig::craFilingHost(true));
    QTest::newRow("test mode: document service test host")
        << QByteArray("MODEDEBUG=yes\n") << QByteArray() << "QuillonServer" << QString::fromLatin1(CT1AppConfig::quillonHost(true));
    QTest::newRow("document service text given in a file")
        << QByteArray("QuillonMsgKey=ABCDEFGHIJKL0123456789MN\n") << QByteArray() << "QuillonMsgKey"
        << "ABCDEFGHIJKL0123456789MN";
    QTest::newRow("an empty document service text takes the default")
        << QByteArray("QuillonMsgKey=\n") << QByteArray() << "QuillonMsgKey"
        << QString::fromLatin1(CT1AppConfig::quillonMsgKey());
    // The switch stands in the file read second, so the choice between the test and production
    // sets can't be made before both files are in.
    QTest::newRow("test mode: test data-download set")
        << QByteArray() << QByteArray("MODEDEBUG=1\n") << "TDDWEBSERVICE_URLPATH_TDD_2" << "/CertTestDeliveryService";
    QTest::newRow("test mode: test sign-in path")
        << QByteArray() << QByteArray("MODEDEBUG=1\n") << "TDDWEBSERVER_URLPATH_AUTH" << "/ebci/awsc/tdd/certtest/auth/start";
    QTest::newRow("a software code given is kept")
        << QByteArray("NetfileSoftwareCode=123\n") << QByteArray() << "NetfileSoftwareCode" << "123";
    QTest::newRow("the other code still defaults")
        << QByteArray("NetfileSoftwareCode=123\n") << QByteArray() << "EfileSoftwareCode" << "095";
    QTest::newRow("a data-download host given in a file")
        << QByteArray("TDDWEBSERVICE_HOST=127.0.0.1:8443\n") << QByteArray() << "TDDWEBSERVICE_HOST" << "127.0.0.1:8443";
    // A key with nothing after the equals sign counts as not given, so the host still gets its
    // default.
    QTest::newRow("an empty value leaves the host to finalize")
        << QByteArray("EOLSERVER=\n") << QByteArray() << "EOLSERVER" << QString::fromLatin1(CT1AppConfig::craFilingHost(false));
}

void TestAppConfig::readOrder()
{
    QFETCH(QByteArray, runIni);
    QFETCH(QByteArray, appIni);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Both folders are made even if a row has no file for them, because opening a QFile for
    // writing does not create missing folders.
    QDir(dir.path()).mkpath("run");
    QDir(dir.path()).mkpath("app");
    const QString runPath = dir.filePath("run/gr_path.ini");
    const QString appPath = dir.filePath("app/gr_path.ini");
    // An empty column leaves the file out altogether, so such rows cover a missing file and not an
    // empty one.
    if (!runIni.isEmpty())
        QVERIFY(writeFile(runPath, runIni));
    if (!appIni.isEmpty())
        QVERIFY(writeFile(appPath, appIni));
    CT1AppConfig c;
    load(c, runPath, appPath);
    QCOMPARE(valueOf(c, key), expected);
}

void TestAppConfig::variantNumberPicksTheCode()
{
    // finalize alone is called here, with variantNumber set beforehand because that is when it is
    // looked at. Numbers 1 and 2 lead to 097; 3 falls back to 095, the same code as when no number
    // is set.
    for (int v : {1, 2}) {
        CT1AppConfig c;
        c.variantNumber = v;
        c.finalize();
        QCOMPARE(c.NetfileSoftwareCode, CString("097"));
        QCOMPARE(c.EfileSoftwareCode, CString("097"));
    }
    CT1AppConfig c;
    c.variantNumber = 3;
    c.finalize();
    QCOMPARE(c.NetfileSoftwareCode, CString("095"));
}

void TestAppConfig::passwordsAreNeverStoredPlain()
{
    QTemporaryDir dir;
    const QString efilePw = QStringLiteral("S3cret-Pass!w0rd");
    // The accented letter takes more than one byte in UTF-8, so a conversion that handles plain
    // ASCII alone would show up when the password is read back.
    const QString quillonPw = QStringLiteral("Quill\u00e9on#Pw42");
    {
        // The inner scope ends this manager and this configuration before the file is examined, so
        // the values compared at the end of the test can come from nowhere but the disk.
        CSqliteDBManager m;
        QCOMPARE(openIn(m, dir.path()), 0);
        CT1AppConfig c;
        c.BusinessEFileNum = "EF1234";
        c.BusinessEFilePassword = efilePw;
        c.QuillonEmail = "me@example.org";
        c.QuillonPswd = quillonPw;
        QCOMPARE(c.saveSettingsTable(m), 0);
        QVERIFY(CSecretCipher::isProtected(storedValue(m, "BusinessEFilePassword")));
        QVERIFY(CSecretCipher::isProtected(storedValue(m, "QuillonPswd")));
        QCOMPARE(storedValue(m, "BusinessEFileNum"), QString("EF1234"));
        // Closed before the raw bytes are read, so that the search runs on a file no connection is
        // still working on.
        m.closeDBFile();
    }
    const QByteArray bytes = fileBytes(dir.filePath("mydata2024n.db"));
    // Needed before the searches below: an unreadable file would give an empty array, in which no
    // password is found either.
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!bytes.contains(efilePw.toUtf8()));
    QVERIFY(!bytes.contains(quillonPw.toUtf8()));
    // A fragment is searched for as well, which would catch a password stored in part or cut up by
    // other bytes.
    QVERIFY(!bytes.contains("S3cret"));

    const QFileInfo key(dir.filePath(CSecretCipher::keyFileName()));
    QVERIFY(key.exists());
    QCOMPARE(key.size(), qint64(32));
    // Masks out read and write for the owner, which Qt can report under both the Owner and the
    // User flags. Whatever remains fails the test: mode 0600 leaves nothing, 0640 would leave
    // ReadGroup.
    QCOMPARE(key.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                   | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    QVERIFY(!fileBytes(key.filePath()).contains(efilePw.toUtf8()));

    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    CT1AppConfig c;
    // The rectangle and the size feed the window geometry, which plays no part in this test.
    c.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(QString(c.BusinessEFilePassword), efilePw);
    QCOMPARE(QString(c.QuillonPswd), quillonPw);
    QCOMPARE(c.QuillonEmail, CString("me@example.org"));

    // an emptied password is stored empty
    c.QuillonPswd.clear();
    c.saveSettingsTable(m);
    QCOMPARE(storedValue(m, "QuillonPswd"), QString());
}

void TestAppConfig::legacyPlainPasswordIsReadAndProtectedOnSave()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    // Written straight to the table, so the value lacks the mark that isProtected() looks for, and
    // reading has to take it as it stands. The result 0 goes with a new row; a later save of the
    // same name gives 1.
    QCOMPARE(m.saveParameter("BusinessEFilePassword", CString("oldplain"), 0), 0);
    CT1AppConfig c;
    c.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(c.BusinessEFilePassword, CString("oldplain"));
    c.saveSettingsTable(m);
    const QString stored = storedValue(m, "BusinessEFilePassword");
    QVERIFY(CSecretCipher::isProtected(stored));
    QVERIFY(!stored.contains("oldplain"));
    // A second object is used because the first still holds the password in memory and would prove
    // nothing about the stored form.
    CT1AppConfig again;
    again.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(again.BusinessEFilePassword, CString("oldplain"));
}

void TestAppConfig::readingSettingsLeavesTheFileToOtherWriters()
{
    // The settings are read in one transaction of their own; once read, no
    // lock is left on the file: another connection (a second window, the
    // download worker) saves at once, and the reader sees what it saved.
    QTemporaryDir dir;
    CSqliteDBManager reader;
    QCOMPARE(openIn(reader, dir.path()), 0);
    QCOMPARE(reader.saveParameter("FontSize", CString("14"), 0), 0);
    CT1AppConfig c;
    c.readSettingsTable(reader, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(c.FontSize, CString("14"));
    QVERIFY(!reader.db().rollback()); // nothing left open to roll back

    // A second connection to the same database while the first stays open. The save below goes
    // through only if the reader has given up its lock.
    CSqliteDBManager writer;
    QCOMPARE(openIn(writer, dir.path()), 0);
    QCOMPARE(writer.saveParameter("FontSize", CString("16"), 0), 1); // 1: the row was updated
    // The member still holds 14 from the first read, so 16 can come only from a new look at the
    // file.
    c.readSettingsTable(reader, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(c.FontSize, CString("16"));
}

void TestAppConfig::alteredOrForeignSecretIsRefused()
{
    QTemporaryDir dir;
    // The cipher works with the key file of this folder, and the database further down is opened
    // in the same folder. The refusal there is thus due to the altered text and not to a different
    // key.
    CSecretCipher cipher(dir.path());
    QString stored;
    QVERIFY(cipher.protect("pw-one", "QuillonPswd", stored));
    QString other;
    QVERIFY(cipher.protect("pw-one", "QuillonPswd", other));
    QVERIFY(stored != other); // a fresh nonce every time
    QString plain;
    QVERIFY(cipher.unprotect(stored, "QuillonPswd", plain));
    QCOMPARE(plain, QString("pw-one"));
    // bound to its setting name
    QVERIFY(!cipher.unprotect(stored, "BusinessEFilePassword", plain));
    // altered text
    QByteArray raw = QByteArray::fromBase64(stored.mid(3).toLatin1());
    // The first three characters, "p1:", are cut off before the Base64 is decoded and put back
    // afterwards. XOR with 1 is sure to change the byte whatever the random nonce produced, and
    // the length stays the same, so the refusal must come from the integrity check.
    raw[14] = char(raw[14] ^ 0x01); // one bit of the cipher text
    const QString altered = "p1:" + QString::fromLatin1(raw.toBase64());
    QVERIFY(!cipher.unprotect(altered, "QuillonPswd", plain));
    // another installation's key
    QTemporaryDir elsewhere;
    CSecretCipher foreign(elsewhere.path());
    QVERIFY(!foreign.unprotect(stored, "QuillonPswd", plain));
    QVERIFY(!QFile::exists(foreign.keyFilePath())); // reading never makes a key
    // a damaged key file is not replaced
    QTemporaryDir damaged;
    QVERIFY(writeFile(damaged.filePath(CSecretCipher::keyFileName()), "short"));
    CSecretCipher bad(damaged.path());
    // The key file holds 5 bytes instead of 32. Protecting must fail here, because writing a new
    // key over the file would make every secret saved with the earlier key unreadable for good.
    QVERIFY(!bad.protect("x", "QuillonPswd", plain));
    QCOMPARE(fileBytes(damaged.filePath(CSecretCipher::keyFileName())), QByteArray("short"));

    // in the settings: an unreadable secret leaves the member as it was
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    // Both 0 for a new row and 1 for an updated one are fine here.
    QVERIFY(m.saveParameter("QuillonPswd", CString(altered), 0) >= 0);
    CT1AppConfig c;
    // A value other than empty shows that a failed read neither fills the member nor clears it.
    c.QuillonPswd = "before";
    c.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(c.QuillonPswd, CString("before"));
}

void TestAppConfig::testModeUsesItsOwnEfileKeys()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    {
        // Production values go in first, so the test-mode object below finds rows it could wrongly
        // pick up.
        CT1AppConfig prod;
        prod.BusinessEFileNum = "P100";
        prod.BusinessEFilePassword = "prodpw";
        prod.saveSettingsTable(m);
    }
    {
        CT1AppConfig test;
        // Must be set before the table is read or saved, since it decides whether the plain names
        // or those ending in Dbg are used.
        test.MODEDEBUG = true;
        test.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
        // P100 is already stored at this point; test mode must come up empty and not fall back to
        // the production row.
        QVERIFY(test.BusinessEFileNum.isEmpty());
        test.BusinessEFileNum = "D200";
        test.BusinessEFilePassword = "testpw";
        test.saveSettingsTable(m);
    }
    QCOMPARE(storedValue(m, "BusinessEFileNumDbg"), QString("D200"));
    QCOMPARE(storedValue(m, "BusinessEFileNum"), QString("P100"));
    QVERIFY(CSecretCipher::isProtected(storedValue(m, "BusinessEFilePasswordDbg")));
    // Both sets now lie in one database, and each mode has to get its own pair back.
    CT1AppConfig prod;
    prod.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(prod.BusinessEFileNum, CString("P100"));
    QCOMPARE(prod.BusinessEFilePassword, CString("prodpw"));
    CT1AppConfig test;
    test.MODEDEBUG = true;
    test.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(test.BusinessEFileNum, CString("D200"));
    QCOMPARE(test.BusinessEFilePassword, CString("testpw"));
}

void TestAppConfig::geometryRules_data()
{
    QTest::addColumn<QList<int>>("stored"); // LeftX, LeftY, Width, Height; empty: no rows
    QTest::addColumn<QRect>("expected");
    QTest::newRow("new database: the screen's size at 20, 60") << QList<int>{} << QRect(20, 60, 1920, 1080);
    QTest::newRow("kept as stored") << QList<int>{100, 50, 1000, 700} << QRect(100, 50, 1000, 700);
    // The desktop in this test spans x from 0 to 1919, so 3000 lies outside. Both coordinates go
    // to 20, 60, even though y = 50 was usable by itself.
    QTest::newRow("off the desktop: moved, size kept") << QList<int>{3000, 50, 800, 600} << QRect(20, 60, 800, 600);
    QTest::newRow("above the desktop") << QList<int>{10, -500, 800, 600} << QRect(20, 60, 800, 600);
    // The offsets come off on both sides: 1920 - 2 * 100 = 1720 and 1080 - 2 * 50 = 980. The
    // stored height of 700 is dropped along with the missing width, and the position goes back to
    // 20, 60.
    QTest::newRow("no width: the screen less the offsets")
        << QList<int>{100, 50, 0, 700} << QRect(20, 60, 1920 - 200, 1080 - 100);
}

void TestAppConfig::geometryRules()
{
    QFETCH(QList<int>, stored);
    QFETCH(QRect, expected);
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    // With an empty list nothing is saved, so the read meets a database without geometry rows.
    if (!stored.isEmpty()) {
        m.saveParameter("LeftX", stored[0]);
        m.saveParameter("LeftY", stored[1]);
        m.saveParameter("Width", stored[2]);
        m.saveParameter("Height", stored[3]);
    }
    CT1AppConfig c;
    c.readSettingsTable(m, QRect(0, 0, 1920, 1080), QSize(1920, 1080));
    QCOMPARE(QRect(c.LeftX, c.LeftY, c.Width, c.Height), expected);
}

void TestAppConfig::tableValuesAndWhatSavingLeavesOut()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    m.saveParameter("BKColor", CString("#abcde"), 0); // six characters: not a colour here
    m.saveParameter("FontSize", CString("14"), 0);
    m.saveParameter("LeftPaneSize", CString("333"), 0);
    m.saveParameter("RetPath", CString("/ret/files"), 1);
    m.saveParameter("SaveBackup", 1);
    m.saveParameter("FilingReport", true);
    m.saveParameter("CustomizedClientLetter_Ver", 7);
    CT1AppConfig c;
    // Defaults go in before the table is read, because a setting without a row keeps what the
    // member already holds: RetPdfPath stays /doc/data and PreAssessment stays -1.
    c.setDefaultValue("/app", "/doc");
    c.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(c.BKColor, CString("#d0f1ff"));
    QCOMPARE(c.FontSize, CString("14"));
    QCOMPARE(c.LeftPaneSize, CString("333"));
    QCOMPARE(c.RetPath, CString("/ret/files"));
    QCOMPARE(c.RetPdfPath, CString("/doc/data"));
    QCOMPARE(c.SaveBackup, 1);
    QVERIFY(c.FilingReport);
    QCOMPARE(c.CustomizedClientLetter_Ver, 7);
    QCOMPARE(c.PreAssessment, -1);
    // Seven characters, the hash sign and six digits, are accepted, so the same row that was
    // ignored before now takes effect.
    m.saveParameter("BKColor", CString("#123456"), 0);
    c.readSettingsTable(m, QRect(0, 0, 800, 600), QSize(800, 600));
    QCOMPARE(c.BKColor, CString("#123456"));

    // A second, empty database is needed: in the first one the rows exist because the test wrote
    // them by hand, so they would say nothing about what saveSettingsTable writes.
    QTemporaryDir dir2;
    CSqliteDBManager fresh;
    QCOMPARE(openIn(fresh, dir2.path()), 0);
    c.saveSettingsTable(fresh);
    // readSettingsTable takes several of these from the table, but saveSettingsTable does not
    // write them back, so a change to one has to be saved by itself. The key is passed as the
    // message to name the one that fails.
    for (const char *k : {"BKColor", "FontSize", "LeftX", "LeftY", "Width", "Height", "LastOpenPath",
                          "CustomizedClientLetter_Ver"})
        QVERIFY2(storedValue(fresh, k) == "<none>", k);
    QCOMPARE(storedValue(fresh, "LeftPaneSize"), QString("333"));
    QCOMPARE(storedValue(fresh, "PreAssessment"), QString("-1"));
    QCOMPARE(storedValue(fresh, "FilingReport"), QString("1"));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
