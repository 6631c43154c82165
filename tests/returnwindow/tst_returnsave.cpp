// Saving and closing through the return window and the file commands:
// failed saves, the backup, the closing questions, and the import options.
#include <QMessageBox>
#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <unistd.h>
#include <csignal>
#include <sys/resource.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "AppServices.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DataNewReturnBasic.h"
#include "DlgImportOption_Info.h"
#include "EventForwardEdit.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyEvent.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"
#include "WizardBase.h"

using RF = ReturnFixtures;

namespace {
// While imposed, no file of the process may grow past 64 bytes (a write
// beyond fails with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(bool on)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        impose(on);
    }
    ~FileSizeLimit() { lift(); }
    void impose(bool on)
    {
        if (!on)
            return;
        rlimit small = m_saved;
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    void lift() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};
} // namespace

class TestReturnSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void failedSaveKeepsWindowAndFile_data();
    void failedSaveKeepsWindowAndFile();
    void backupHoldsTheSavedData();
    void closeQuestions_data();
    void closeQuestions();
    void importOptions();

private:
    CT1AppConfig m_config;
    QTemporaryDir m_dir;
};

void TestReturnSave::init()
{
    ReturnFixtures::startWindowTest(m_config, m_dir.path());
}

void TestReturnSave::cleanup()
{
    AppServices::setConfig(nullptr);
}

void TestReturnSave::failedSaveKeepsWindowAndFile_data()
{
    QTest::addColumn<bool>("missingFolder");
    // The file-size limit stands in for a full disk; unlike a read-only
    // folder it stops the superuser too, so the case runs everywhere.
    QTest::newRow("no room to write") << false;
    QTest::newRow("missing folder") << true;
}

void TestReturnSave::failedSaveKeepsWindowAndFile()
{
    QFETCH(bool, missingFolder);
    TestReturnHost host;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.r24"));
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Ed"), QStringLiteral("Gu")));
    QFileInfo fi(path);
    w->setFilepath(&fi);
    QCOMPARE(w->saveReturnFile(false), 0);
    const QByteArray old = RF::bytesOf(path);
    QVERIFY(!old.isEmpty());

    w->document()->NewSlipData(SLIP_T4, 0, 0);
    QVERIFY(w->isChanged());
    QString target = path;
    if (missingFolder) {
        target = dir.filePath(QStringLiteral("gone/a.r24"));
        QFileInfo gone(target);
        w->setFilepath(&gone);
    }
    FileSizeLimit full(!missingFolder);
    host.commands().actionSaveReturn();
    full.lift();
    QVERIFY(!host.statusMessages().contains(QStringLiteral("File saved")));
    QVERIFY(CMessageHook::lastText().contains(QStringLiteral("could not be saved")));
    QVERIFY(w->isChanged());
    QCOMPARE(RF::bytesOf(path), old);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));

    // Closing now: Yes to save fails again, so the window stays.
    full.impose(!missingFolder);
    CMessageHook::pushAnswer(QMessageBox::Yes);
    host.commands().actionCloseReturn();
    full.lift();
    QCOMPARE(host.openCount(), 1);
    QVERIFY(w->isChanged());
    QCOMPARE(RF::bytesOf(path), old);
}

void TestReturnSave::backupHoldsTheSavedData()
{
    m_config.SaveBackup = 1;
    TestReturnHost host;
    const QString path = m_dir.filePath(QStringLiteral("a.b.r24"));
    const QString backup = m_dir.filePath(QStringLiteral("a_backup.b.r24"));
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Fe"), QStringLiteral("Ha")));
    QFileInfo fi(path);
    w->setFilepath(&fi);
    QCOMPARE(w->saveReturnFile(true), 0);
    QVERIFY(!QFileInfo::exists(backup)); // nothing to back up yet
    w->document()->NewSlipData(SLIP_T4, 0, 0);
    QCOMPARE(w->saveReturnFile(true), 0);
    QVERIFY(QFileInfo::exists(backup));
    QCOMPARE(RF::bytesOf(backup), RF::bytesOf(path));
    QVERIFY(!w->isChanged()); // a structure change saved counts as saved
}

void TestReturnSave::closeQuestions_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("changed, cancel") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("changed, no") << true << int(QMessageBox::No) << true;
    QTest::newRow("changed, yes") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("never saved, no") << false << int(QMessageBox::No) << false;
    QTest::newRow("never saved, yes") << false << int(QMessageBox::Yes) << true;
}

void TestReturnSave::closeQuestions()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Gi"), QStringLiteral("Ik")));
    const QString path = m_dir.filePath(QStringLiteral("close.r24"));
    QFile::remove(path);
    if (saved) {
        QFileInfo fi(path);
        w->setFilepath(&fi);
        QCOMPARE(w->saveReturnFile(false), 0);
        w->document()->NewSlipData(SLIP_T4, 0, 0);
    }
    const QByteArray old = RF::bytesOf(path);
    CMessageHook::pushAnswer(answer);
    host.commands().actionCloseReturn();
    QCOMPARE(host.openCount(), closes ? 0 : 1);
    const QString asked = CMessageHook::lastText();
    QVERIFY(asked.startsWith(saved ? QStringLiteral("Do you want to save changed data")
                                   : QStringLiteral("You haven't save this return file")));
    if (!closes)
        QVERIFY(w->tabWidget()->count() > 0);
    if (saved && answer == QMessageBox::Yes)
        QVERIFY(RF::bytesOf(path) != old);
    else if (saved)
        QCOMPARE(RF::bytesOf(path), old);
}

void TestReturnSave::importOptions()
{
    STRUCT_IMPORT_LASTYEAR_PARAM param;
    {
        DlgImportOption_Info dlg(&param, nullptr);
        QVERIFY(dlg.findChild<QCheckBox *>(QStringLiteral("fld_KeepNotes"))->isChecked());
        QVERIFY(dlg.findChild<QRadioButton *>(QStringLiteral("fld_iCopyData_0"))->isChecked());
        dlg.findChild<QCheckBox *>(QStringLiteral("fld_bMakeCoupled"))->setChecked(true);
        dlg.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QVERIFY(!param.bMakeCoupled);
    DlgImportOption_Info dlg(&param, nullptr);
    dlg.findChild<QRadioButton *>(QStringLiteral("fld_iCopyData_1"))->setChecked(true);
    dlg.findChild<QPushButton *>(QStringLiteral("btnImport"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const unsigned char *b = reinterpret_cast<const unsigned char *>(&param);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(b), 6), QByteArray("\x01\x00\x00\x01\x00\x00", 6));
}


QTEST_MAIN(TestReturnSave)
#include "tst_returnsave.moc"
