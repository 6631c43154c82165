#include <QMessageBox>
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include "CMessageHook.h"
#include "CSecretCipher.h"
#include "PreferenceDlg.h"
#include "TabWndApp.h"
#include <sys/stat.h>

namespace {
struct TextField
{
    const char *widget;
    const char *key;
    CString CT1AppConfig::*member;
    const char *value;
};

// Every text field of the dialog, its setting and a value of its own.
const TextField kTextFields[] = {
    {"edtFolderRetFiles", "RetPath", &CT1AppConfig::RetPath, "/srv/returns/2024 files"},
    {"edtFolderPdfFiles", "RetPdfPath", &CT1AppConfig::RetPdfPath, "/srv/returns/pdf"},
    {"edtBusiName", "BusinessName", &CT1AppConfig::BusinessName, "Lake Tax Services"},
    {"edtStreetAddr", "BusinessAddr", &CT1AppConfig::BusinessAddr, "12 Shore Rd"},
    {"edtCity", "BusinessCity", &CT1AppConfig::BusinessCity, "Kelowna"},
    {"edtProv", "BusinessProv", &CT1AppConfig::BusinessProv, "BC"},
    {"edtPostcode", "BusinessPostcode", &CT1AppConfig::BusinessPostcode, "V1Y 1A1"},
    {"edtPhone", "BusinessPhone", &CT1AppConfig::BusinessPhone, "(250)555-0100"},
    {"edtEFilerID", "BusinessEFileNum", &CT1AppConfig::BusinessEFileNum, "A1234"},
    {"edtEFilerPswd", "BusinessEFilePassword", &CT1AppConfig::BusinessEFilePassword, "Efile-Secret-7731"},
    {"edtDiscounterID", "DiscounterCode", &CT1AppConfig::DiscounterCode, "D77"},
    {"edtUserEmail", "QuillonEmail", &CT1AppConfig::QuillonEmail, "preparer@example.com"},
    {"edtUserPswd", "QuillonPswd", &CT1AppConfig::QuillonPswd, "Quill-Secret-5520"},
    {"edtFromEmail", "QNFromEmail", &CT1AppConfig::QNFromEmail, "office@example.com"},
};

const char *const kCheckBoxes[] = {"chkPdfSavedWithRet", "chkInclClientLetter", "chkSaveBakFile", "chkFilingReport",
                                   "chkCustomizedClientLetter"};
}

class TestPreferences : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void formAndTitle();
    void storesAndReloadsEveryField();
    void noPasswordInTheDatabaseFile();
    void assessmentContacts_data();
    void assessmentContacts();
    void emptiedFieldsAreStoredEmpty();
    void testModeUsesTheTestKeys();
    void plainPasswordOfAnEarlierVersion();
    void cancelStoresNothing();
    void failedSaveKeepsTheDialogOpen();
    void missingKeyKeepsTheStoredPassword();
    void damagedKeyIsReplacedOnlyWhenTheUserAgrees();
    void folderChooser();
    void explodeSplits_data();
    void explodeSplits();

private:
    TabWndApp *app() { return TabWndApp::getMainApp(); }
    CT1AppConfig &config() { return app()->getConfig(); }
    CSqliteDBManager &db() { return app()->getDBManager(); }
    template <typename T> T *find(PreferenceDlg &dlg, const char *name)
    {
        T *w = dlg.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    void type(PreferenceDlg &dlg, const char *name, const QString &text)
    {
        QLineEdit *e = find<QLineEdit>(dlg, name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        e->clear();
        QTest::keyClicks(e, text);
    }
    void setChecked(QAbstractButton *b, bool on)
    {
        if (b->isChecked() != on)
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, b->height() / 2));
        QCOMPARE(b->isChecked(), on);
    }
    int apply(PreferenceDlg &dlg)
    {
        QTest::mouseClick(find<QPushButton>(dlg, "btnApply"), Qt::LeftButton);
        return dlg.result();
    }
    CString stored(const char *key)
    {
        CString v("<no row>");
        db().readParameter(key, v, 0);
        return v;
    }
    CString storedPlain(const char *key)
    {
        CString v("<no row>");
        config().readProtected(db(), key, v);
        return v;
    }
    QByteArray databaseBytes()
    {
        QByteArray all;
        const QFileInfo dbFile(app()->getDBPath());
        for (const QFileInfo &f : dbFile.dir().entryInfoList({dbFile.fileName() + "*"}, QDir::Files)) {
            QFile file(f.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};

void TestPreferences::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(app()->initApp(), 0);
    QVERIFY(QFileInfo(app()->getDBPath()).isFile());
}

void TestPreferences::init()
{
    CMessageHook::clearShown();
    CMessageHook::clearScript();
}

void TestPreferences::formAndTitle()
{
    PreferenceDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Preference"));
    QCOMPARE(dlg.size(), QSize(799, 626));
    auto *tabs = find<QTabWidget>(dlg, "tabWidget");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabQuillon"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Folder settings"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Tax preparer info."));
    QCOMPARE(find<QLineEdit>(dlg, "edtEFilerPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(find<QLineEdit>(dlg, "edtUserPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(find<QRadioButton>(dlg, "rdoPreAssessPreparer")->group(),
             find<QRadioButton>(dlg, "rdoPreAssessTaxPayer")->group());
    QVERIFY(find<QRadioButton>(dlg, "rdoPreAssessPreparer")->group()
            != find<QRadioButton>(dlg, "rdoPostAssessPreparer")->group());
    QVERIFY(find<QLabel>(dlg, "lblHelpLink")->text().contains(
        QStringLiteral("/faq/index.php?action=artikel&amp;cat=1&amp;id=266")));
}

void TestPreferences::storesAndReloadsEveryField()
{
    {
        PreferenceDlg dlg;
        dlg.show();
        for (const TextField &f : kTextFields)
            type(dlg, f.widget, QString::fromUtf8(f.value));
        for (const char *name : kCheckBoxes)
            setChecked(find<QCheckBox>(dlg, name), true);
        setChecked(find<QRadioButton>(dlg, "rdoPreAssessTaxPayer"), true);
        setChecked(find<QRadioButton>(dlg, "rdoPostAssessPreparer"), true);
        QCOMPARE(apply(dlg), int(QDialog::Accepted));
        QVERIFY(CMessageHook::shown().isEmpty());
    }
    // the settings record and the table both hold every field
    for (const TextField &f : kTextFields) {
        QCOMPARE(QString(config().*f.member), QString::fromUtf8(f.value));
        const CString inTable = CT1AppConfig::isProtectedKey(f.key) ? storedPlain(f.key) : stored(f.key);
        QCOMPARE(QString(inTable), QString::fromUtf8(f.value));
    }
    QCOMPARE(config().PdfPathSameAsRet, 1);
    QCOMPARE(config().PrntClientLetter, 1);
    QCOMPARE(config().SaveBackup, 1);
    QVERIFY(config().FilingReport);
    QVERIFY(config().CustomizedClientLetter);
    QCOMPARE(config().PreAssessment, 1);
    QCOMPARE(config().PostAssessment, 0);
    for (const char *key : {"PdfPathSameAsRet", "PrntClientLetter", "SaveBackup", "FilingReport", "CustomizedClientLetter"})
        QCOMPARE(QString(stored(key)), QStringLiteral("1"));

    // read back from the table into a cleared record, the dialog shows it all again
    for (const TextField &f : kTextFields)
        config().*f.member = CString("stale");
    config().PdfPathSameAsRet = config().PrntClientLetter = config().SaveBackup = 0;
    config().FilingReport = config().CustomizedClientLetter = false;
    config().PreAssessment = config().PostAssessment = -1;
    QCOMPARE(app()->readConfigDB(), 0);

    PreferenceDlg again;
    for (const TextField &f : kTextFields)
        QCOMPARE(find<QLineEdit>(again, f.widget)->text(), QString::fromUtf8(f.value));
    for (const char *name : kCheckBoxes)
        QVERIFY2(find<QCheckBox>(again, name)->isChecked(), name);
    QVERIFY(find<QRadioButton>(again, "rdoPreAssessTaxPayer")->isChecked());
    QVERIFY(!find<QRadioButton>(again, "rdoPreAssessPreparer")->isChecked());
    QVERIFY(find<QRadioButton>(again, "rdoPostAssessPreparer")->isChecked());
    QVERIFY(!find<QRadioButton>(again, "rdoPostAssessTaxPayer")->isChecked());
}

void TestPreferences::noPasswordInTheDatabaseFile()
{
    const QString efile = QStringLiteral("Efile-Pass-90210");
    const QString quillon = QStringLiteral("Quillon-Pass-31337");
    {
        PreferenceDlg dlg;
        dlg.show();
        type(dlg, "edtEFilerPswd", efile);
        type(dlg, "edtUserPswd", quillon);
        QCOMPARE(apply(dlg), int(QDialog::Accepted));
    }
    QCOMPARE(QString(config().BusinessEFilePassword), efile);
    QCOMPARE(QString(config().QuillonPswd), quillon);
    QVERIFY(CSecretCipher::isProtected(stored("BusinessEFilePassword")));
    QVERIFY(CSecretCipher::isProtected(stored("QuillonPswd")));
    QCOMPARE(QString(storedPlain("QuillonPswd")), quillon);

    const QByteArray bytes = databaseBytes();
    QVERIFY(bytes.size() > 4096);
    QVERIFY(bytes.contains("preparer@example.com")); // the reading itself finds plain settings
    for (const QString &secret : {efile, quillon}) {
        QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(secret));
        QByteArray utf16(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
        QVERIFY(!bytes.contains(utf16));
    }
}

void TestPreferences::assessmentContacts_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("none chosen") << -1;
    QTest::newRow("tax preparer") << 0;
    QTest::newRow("taxpayer") << 1;
}

void TestPreferences::assessmentContacts()
{
    QFETCH(int, value);
    config().PreAssessment = value;
    config().PostAssessment = value;
    PreferenceDlg dlg;
    dlg.show();
    QCOMPARE(find<QRadioButton>(dlg, "rdoPreAssessPreparer")->isChecked(), value == 0);
    QCOMPARE(find<QRadioButton>(dlg, "rdoPreAssessTaxPayer")->isChecked(), value == 1);
    QCOMPARE(find<QRadioButton>(dlg, "rdoPostAssessPreparer")->isChecked(), value == 0);
    QCOMPARE(find<QRadioButton>(dlg, "rdoPostAssessTaxPayer")->isChecked(), value == 1);
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QCOMPARE(config().PreAssessment, value);
    QCOMPARE(config().PostAssessment, value);
    int inTable = 99;
    db().readParameter("PreAssessment", inTable);
    QCOMPARE(inTable, value);
}

void TestPreferences::emptiedFieldsAreStoredEmpty()
{
    for (const TextField &f : kTextFields)
        config().*f.member = CString(f.value);
    config().PdfPathSameAsRet = config().PrntClientLetter = config().SaveBackup = 1;
    config().FilingReport = config().CustomizedClientLetter = true;
    PreferenceDlg dlg;
    dlg.show();
    for (const TextField &f : kTextFields)
        type(dlg, f.widget, QString());
    for (const char *name : kCheckBoxes)
        setChecked(find<QCheckBox>(dlg, name), false);
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QVERIFY(CMessageHook::shown().isEmpty());
    for (const TextField &f : kTextFields) {
        QVERIFY2((config().*f.member).isEmpty(), f.key);
        const CString inTable = CT1AppConfig::isProtectedKey(f.key) ? storedPlain(f.key) : stored(f.key);
        QVERIFY2(inTable.isEmpty(), f.key);
    }
    QCOMPARE(config().PdfPathSameAsRet + config().PrntClientLetter + config().SaveBackup, 0);
    QVERIFY(!config().FilingReport && !config().CustomizedClientLetter);
    for (const char *key : {"PdfPathSameAsRet", "PrntClientLetter", "SaveBackup", "FilingReport", "CustomizedClientLetter"})
        QCOMPARE(QString(stored(key)), QStringLiteral("0"));
}

void TestPreferences::testModeUsesTheTestKeys()
{
    config().MODEDEBUG = false;
    config().BusinessEFileNum = CString("P1000");
    config().BusinessEFilePassword = CString("Prod-Pass-1");
    app()->saveConfigDB();

    config().MODEDEBUG = true;
    {
        PreferenceDlg dlg;
        dlg.show();
        type(dlg, "edtEFilerID", QStringLiteral("T9999"));
        type(dlg, "edtEFilerPswd", QStringLiteral("Test-Pass-2"));
        QCOMPARE(apply(dlg), int(QDialog::Accepted));
    }
    QCOMPARE(QString(stored("BusinessEFileNumDbg")), QStringLiteral("T9999"));
    QCOMPARE(QString(storedPlain("BusinessEFilePasswordDbg")), QStringLiteral("Test-Pass-2"));
    QCOMPARE(QString(stored("BusinessEFileNum")), QStringLiteral("P1000"));
    QCOMPARE(QString(storedPlain("BusinessEFilePassword")), QStringLiteral("Prod-Pass-1"));

    // the next start without test mode shows the production values
    config().MODEDEBUG = false;
    app()->readConfigDB();
    PreferenceDlg prod;
    QCOMPARE(find<QLineEdit>(prod, "edtEFilerID")->text(), QStringLiteral("P1000"));
    QCOMPARE(find<QLineEdit>(prod, "edtEFilerPswd")->text(), QStringLiteral("Prod-Pass-1"));
}

void TestPreferences::plainPasswordOfAnEarlierVersion()
{
    db().saveParameter("QuillonPswd", CString("Old-Plain-42"), 0);
    QVERIFY(!CSecretCipher::isProtected(stored("QuillonPswd")));
    app()->readConfigDB();
    QCOMPARE(QString(config().QuillonPswd), QStringLiteral("Old-Plain-42"));
    PreferenceDlg dlg;
    dlg.show();
    QCOMPARE(find<QLineEdit>(dlg, "edtUserPswd")->text(), QStringLiteral("Old-Plain-42"));
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QVERIFY(CSecretCipher::isProtected(stored("QuillonPswd")));
    QCOMPARE(QString(storedPlain("QuillonPswd")), QStringLiteral("Old-Plain-42"));
}

void TestPreferences::cancelStoresNothing()
{
    config().BusinessName = CString("Kept Name");
    app()->saveConfigDB();
    PreferenceDlg dlg;
    dlg.show();
    type(dlg, "edtBusiName", QStringLiteral("Typed But Cancelled"));
    setChecked(find<QCheckBox>(dlg, "chkSaveBakFile"), !config().SaveBackup);
    const int backup = config().SaveBackup;
    QTest::mouseClick(find<QPushButton>(dlg, "btnCancel"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(QString(config().BusinessName), QStringLiteral("Kept Name"));
    QCOMPARE(config().SaveBackup, backup);
    QCOMPARE(QString(stored("BusinessName")), QStringLiteral("Kept Name"));
}

void TestPreferences::failedSaveKeepsTheDialogOpen()
{
    config().BusinessName = CString("Saved Before");
    QCOMPARE(app()->saveConfigDB(), 0);
    PreferenceDlg dlg;
    dlg.show();
    type(dlg, "edtBusiName", QStringLiteral("Typed Now"));
    // The connection refuses every write from here on, as a read-only file
    // does (for root too, unlike a chmod).
    QSqlQuery pragma(db().db());
    QVERIFY(pragma.exec("PRAGMA query_only = 1"));
    QTest::mouseClick(find<QPushButton>(dlg, "btnApply"), Qt::LeftButton);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected)); // not accepted
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(CMessageHook::lastText().startsWith("The preferences were not saved.\nThe config file "
                                                + app()->getDBPath() + " cannot be written: "));
    QCOMPARE(find<QLineEdit>(dlg, "edtBusiName")->text(), QStringLiteral("Typed Now"));
    QCOMPARE(QString(stored("BusinessName")), QStringLiteral("Saved Before"));
    QCOMPARE(app()->saveConfigDB(), -1);

    // writable again: the same click saves and closes
    QVERIFY(pragma.exec("PRAGMA query_only = 0"));
    CMessageHook::clearShown();
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QVERIFY(CMessageHook::shown().isEmpty());
    QCOMPARE(QString(stored("BusinessName")), QStringLiteral("Typed Now"));
}

void TestPreferences::missingKeyKeepsTheStoredPassword()
{
    config().BusinessEFilePassword = CString("Efile-Kept-1");
    config().QuillonPswd = CString();
    QCOMPARE(app()->saveConfigDB(), 0);
    const CString protectedText = stored(config().efilePasswordKey());
    QVERIFY(CSecretCipher::isProtected(protectedText));
    const QString keyFile = CSecretCipher(db().dbFolder()).keyFilePath();
    QFile f(keyFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray key = f.readAll();
    f.close();
    QVERIFY(QFile::remove(keyFile));

    config().BusinessEFilePassword = CString(); // as a new start has it
    app()->readConfigDB();
    QCOMPARE(config().unreadableProtectedKeys(), QStringList{config().efilePasswordKey()});
    PreferenceDlg dlg;
    dlg.show();
    QCOMPARE(find<QLineEdit>(dlg, "edtEFilerPswd")->text(), QString());
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(CMessageHook::lastText().startsWith("These stored passwords can no longer be read"));
    QVERIFY(CMessageHook::lastText().contains("\nEFILE password\n"));
    // the protected value stays as it was, not an empty text
    QCOMPARE(stored(config().efilePasswordKey()), protectedText);
    QVERIFY(!QFileInfo::exists(keyFile)); // and no key was made for nothing

    // with the key back the password reads again
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(key);
    f.close();
    QCOMPARE(QString(storedPlain(config().efilePasswordKey())), QStringLiteral("Efile-Kept-1"));
}

void TestPreferences::damagedKeyIsReplacedOnlyWhenTheUserAgrees()
{
    config().BusinessEFilePassword = CString("Efile-Old-2");
    QCOMPARE(app()->saveConfigDB(), 0);
    const CString protectedText = stored(config().efilePasswordKey());
    const QString keyFile = CSecretCipher(db().dbFolder()).keyFilePath();
    QFile f(keyFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("short");
    f.close();

    // the next start says so
    QCOMPARE(app()->initApp(), 0);
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(CMessageHook::lastText().startsWith("These stored passwords can no longer be read: the settings key file "
                                                + keyFile + " is missing or damaged.\nEFILE password\n"));
    CMessageHook::clearShown();

    PreferenceDlg dlg;
    dlg.show();
    type(dlg, "edtEFilerPswd", QStringLiteral("Efile-New-3"));
    // No: nothing saved, the damaged key left alone, the dialog open
    CMessageHook::pushAnswer(QMessageBox::No);
    QTest::mouseClick(find<QPushButton>(dlg, "btnApply"), Qt::LeftButton);
    QVERIFY(dlg.isVisible());
    QCOMPARE(CMessageHook::shown().size(), 1);
    QCOMPARE(CMessageHook::shown().front().kind, CMessageHook::Question);
    QVERIFY(CMessageHook::lastText().contains("can no longer be read and are lost:\nEFILE password\n"));
    QCOMPARE(stored(config().efilePasswordKey()), protectedText);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("short"));
    f.close();

    // Yes: a new owner-only key, and the typed password under it
    CMessageHook::pushAnswer(QMessageBox::Yes);
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QCOMPARE(QFileInfo(keyFile).size(), 32);
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(keyFile).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    QCOMPARE(QString(storedPlain(config().efilePasswordKey())), QStringLiteral("Efile-New-3"));
    QVERIFY(config().unreadableProtectedKeys().isEmpty());
}

void TestPreferences::folderChooser()
{
    config().RetPath = CString("/start/here");
    config().RetPdfPath = CString("/pdf/start");
    PreferenceDlg dlg;
    dlg.show();
    auto *ret = find<QLineEdit>(dlg, "edtFolderRetFiles");
    auto *pdf = find<QLineEdit>(dlg, "edtFolderPdfFiles");

    CMessageHook::pushInput(QString(), false);
    QTest::mouseClick(find<QPushButton>(dlg, "btnBrowseRetFilesFolder"), Qt::LeftButton);
    QCOMPARE(ret->text(), QStringLiteral("/start/here"));
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("Select Folder (need write access)"));
    QCOMPARE(CMessageHook::shown().last().text, QStringLiteral("/start/here"));

    const QString chosen = QDir::homePath() + QStringLiteral("/Documents/tax 2024");
    CMessageHook::pushInput(chosen);
    QTest::mouseClick(find<QPushButton>(dlg, "btnBrowseRetFilesFolder"), Qt::LeftButton);
    QCOMPARE(ret->text(), QDir::toNativeSeparators(chosen));
    CMessageHook::pushInput(chosen + QStringLiteral("/pdf"));
    QTest::mouseClick(find<QPushButton>(dlg, "btnBrowsePdfFilesFolder"), Qt::LeftButton);
    QCOMPARE(CMessageHook::shown().last().text, QStringLiteral("/pdf/start"));
    QCOMPARE(pdf->text(), QDir::toNativeSeparators(chosen + QStringLiteral("/pdf")));
    QCOMPARE(apply(dlg), int(QDialog::Accepted));
    QCOMPARE(QString(stored("RetPath")), QDir::toNativeSeparators(chosen));
}

void TestPreferences::explodeSplits_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("empty pieces kept") << "," << "a,,b," << QStringList{"a", "", "b", ""};
    QTest::newRow("no delimiter in text") << "," << "abc" << QStringList{"abc"};
    QTest::newRow("empty text") << "," << "" << QStringList{""};
    QTest::newRow("empty delimiter") << "" << "abc" << QStringList();
    QTest::newRow("longer delimiter") << "::" << "a::b:c::" << QStringList{"a", "b:c", ""};
    QTest::newRow("matches consumed whole") << "aa" << "aaa" << QStringList{"", "a"};
}

void TestPreferences::explodeSplits()
{
    QFETCH(QString, delimiter);
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QStringList got;
    for (const std::string &p : explode(delimiter.toStdString(), text.toStdString()))
        got << QString::fromStdString(p);
    QCOMPARE(got, pieces);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestPreferences t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete app;
    return r;
}
#include "tst_preferences.moc"
