// Opening, coupling and importing return files through the file commands:
// a file already open, the refusals, and the couple wizard.
#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <unistd.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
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

class TestReturnCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void openTwiceBringsFirstToFront();
    void openRefusals_data();
    void openRefusals();
    void openCancelledDoesNothing();
    void coupleTwoFiles();
    void importRefusesUnreadableFile();

private:
    CT1AppConfig m_config;
    QTemporaryDir m_dir;
};

void TestReturnCommands::init()
{
    ReturnFixtures::startWindowTest(m_config, m_dir.path());
}

void TestReturnCommands::cleanup()
{
    AppServices::setConfig(nullptr);
}

void TestReturnCommands::openTwiceBringsFirstToFront()
{
    TestReturnHost host;
    const QString path = m_dir.filePath(QStringLiteral("twice.r24"));
    {
        CFamilyTaxData *f = RF::newSingle(QStringLiteral("Ka"), QStringLiteral("Lo"));
        QCOMPARE(f->saveToFile(path), 0);
        f->FreeData();
        delete f;
    }
    QString p = path;
    host.commands().openReturnFile(p);
    Form_Return *first = host.currentReturn();
    host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Mo"), QStringLiteral("No")));
    QVERIFY(host.currentReturn() != first);
    host.commands().openReturnFile(p);
    QCOMPARE(host.openCount(), 2);
    QCOMPARE(host.currentReturn(), first);
}

void TestReturnCommands::openRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts"); // every box shown, in order
    QTest::addColumn<int>("opened");
    const QString failed = QStringLiteral("Open return file failed!");
    const QString damaged =
        QStringLiteral("The file being opened may be damaged, please verify the data after opening.");
    QTest::newRow("missing file") << "missing" << QStringList{failed} << 0;
    QTest::newRow("not a return") << "junk" << QStringList{damaged, failed} << 0;
    QTest::newRow("cut off after its header") << "cut" << QStringList{failed} << 0;
    QTest::newRow("another edition") << "province"
                                     << QStringList{QStringLiteral(
                                            "The return file is not meant for this version of software!")}
                                     << 0;
    // Told, then opened all the same.
    QTest::newRow("another tax year") << "year"
                                      << QStringList{QStringLiteral("This return file is from a different tax year!")}
                                      << 1;
}

void TestReturnCommands::openRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    QFETCH(int, opened);
    TestReturnHost host;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.r24"));
    QByteArray bytes;
    if (kind == QLatin1String("junk")) {
        bytes = "not a return";
    } else if (kind != QLatin1String("missing")) {
        std::unique_ptr<CFamilyTaxData> f(RF::newSingle(QStringLiteral("Ka"), QStringLiteral("Lo")));
        if (kind == QLatin1String("province"))
            f->getTaxpayer()->setProvince(ENUMTYPE_PROVINCE(5));
        QCOMPARE(f->saveToFile(path), 0);
        bytes = RF::bytesOf(path);
        f->FreeData();
        // The record opens with its version and then its tax year (2024 = 00 00 07 e8).
        QCOMPARE(bytes.mid(4, 4).toHex(), QByteArray("000007e8"));
        if (kind == QLatin1String("cut"))
            bytes.truncate(40);
        else if (kind == QLatin1String("year"))
            bytes.replace(4, 4, QByteArray::fromHex("000007e7")); // 2023
    }
    if (!bytes.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), qint64(bytes.size()));
    }
    QString p = path;
    host.commands().openReturnFile(p);
    QStringList shown;
    for (const auto &box : CMessageHook::shown())
        shown << box.text;
    QCOMPARE(shown, texts);
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("Corvella"));
    QCOMPARE(host.openCount(), opened);
    if (opened)
        QCOMPARE(host.statusMessages().last(), QStringLiteral("File read successfully"));
}

void TestReturnCommands::openCancelledDoesNothing()
{
    TestReturnHost host;
    CMessageHook::pushInput(QString(), false);
    host.commands().actionOpenReturn();
    QCOMPARE(host.openCount(), 0);
}

void TestReturnCommands::coupleTwoFiles()
{
    TestReturnHost host;
    const QString a = m_dir.filePath(QStringLiteral("ann.r24"));
    const QString b = m_dir.filePath(QStringLiteral("bo.r24"));
    const QString junk = m_dir.filePath(QStringLiteral("junk2.r24"));
    for (const auto &[path, first] : {std::pair{a, "Ann"}, std::pair{b, "Bo"}}) {
        CFamilyTaxData *f = RF::newSingle(QLatin1String(first), QStringLiteral("Lee"));
        QCOMPARE(f->saveToFile(path), 0);
        f->FreeData();
        delete f;
    }
    QFile j(junk);
    QVERIFY(j.open(QIODevice::WriteOnly));
    j.write("junk");
    j.close();

    auto drive = [this](const QString &second) {
        return [this, second](QWidget *w) {
            auto *wiz = qobject_cast<WizardBase *>(w);
            QCOMPARE(wiz->windowTitle(), QStringLiteral("Couple Two Returns Together"));
            auto *e1 = wiz->currentPage()->findChild<QLineEdit *>(QStringLiteral("fld_Filename1"));
            auto *e2 = wiz->currentPage()->findChild<QLineEdit *>(QStringLiteral("fld_Filename2"));
            e1->setText(m_dir.filePath(QStringLiteral("ann.r24")));
            e2->setText(m_dir.path()); // a folder is refused like a missing file
            wiz->button(QWizard::FinishButton)->click();
            QCOMPARE(CMessageHook::lastText(),
                     QStringLiteral("Please make sure both return files exist in the given file path"));
            QVERIFY(wiz->isVisible());
            e2->setText(second);
            wiz->button(QWizard::FinishButton)->click();
        };
    };
    RF::whenModal(drive(junk));
    host.commands().coupleReturns();
    QCOMPARE(CMessageHook::lastText(),
             QStringLiteral("Second return file cannot be read properly, Couple return failed."));
    QCOMPARE(host.openCount(), 0);

    RF::whenModal(drive(b));
    host.commands().coupleReturns();
    QCOMPARE(host.openCount(), 1);
    Form_Return *w = host.currentReturn();
    QVERIFY(w->document()->IsCoupledReturn());
    QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("comboBox"))->count(), 2);
    QCOMPARE(w->getTitle(), QStringLiteral("Untitled (unsaved)"));
}

void TestReturnCommands::importRefusesUnreadableFile()
{
    TestReturnHost host;
    QString missing = m_dir.filePath(QStringLiteral("gone.r23"));
    host.commands().importReturnFile(missing);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Import prior year's return file failed, error = 107."));
    QCOMPARE(host.openCount(), 0);
}


QTEST_MAIN(TestReturnCommands)
#include "tst_returncommands.moc"
