#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "FormTypes.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"

namespace {
// One person with a T4, a T5 and an RRSP contribution.
const char *const kTypical = R"(
form 1
set firstName Marie
set lastName Tremblay
slip 1
set box14 52000
set box22 7800
slip 8
set box13 1200
form 7
set ownPlanPrior 5000
)";

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// The status line of a calculated return (its figures are the calculation's).
const QRegularExpression kStatusLine(QStringLiteral(
    R"(^\[Total Income\]=-?\d+\.\d\d \[Net Income\]=-?\d+\.\d\d \[Taxable Income\]=-?\d+\.\d\d )"
    R"(\[(Refund|Balance Due)\]=\d+\.\d\d$)"));
}

class TestPrintResult : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void resultOfOneReturn_data();
    void resultOfOneReturn();
    void batchOverMissingProtectedAndGood();
    void testPrintFileHoldsEveryForm();

private:
    QTemporaryDir m_dir;
};

void TestPrintResult::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QCOMPARE(ReturnBuilder::writeFile(kTypical, m_dir.filePath("good.r24"), &error), 0);
    QCOMPARE(ReturnBuilder::writeFile(QString(kTypical) + "password Secret7\n", m_dir.filePath("locked.r24"), &error),
             0);
    QCOMPARE(ReturnBuilder::writeFile("jurisdiction 5\nform 1\n", m_dir.filePath("province.r24"), &error), 0);
    QVERIFY(writeFile(m_dir.filePath("text.r24"), "not a return file at all\n"));
    QVERIFY(writeFile(m_dir.filePath("empty.r24"), ""));
    QVERIFY(QDir(m_dir.path()).mkdir("folder.r24"));
}

void TestPrintResult::resultOfOneReturn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // empty: the status line of the typical return

    QTest::newRow("good") << "good.r24" << QString();
    QTest::newRow("missing") << "nothere.r24" << "cannot find return file";
    QTest::newRow("password cancelled") << "locked.r24" << "return file read error, read error 112";
    QTest::newRow("another edition's jurisdiction") << "province.r24" << "return file read error, read error 119";
    QTest::newRow("not a return") << "text.r24" << "return file read error, read error 111";
    QTest::newRow("empty file") << "empty.r24" << "return file read error, read error 111";
    // There, but no file: it cannot be opened (107), and it is not missing.
    QTest::newRow("a folder") << "folder.r24" << "return file read error, read error 107";
}

void TestPrintResult::resultOfOneReturn()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    CMessageHook::setMode(CMessageHook::Batch);
    const QString got = TabWndApp::GetTaxResult(m_dir.filePath(name));
    if (expected.isEmpty())
        QVERIFY2(kStatusLine.match(got).hasMatch(), qPrintable(got));
    else
        QCOMPARE(got, expected);
}

// The real program in batch mode: no display, no one to answer the password
// prompt, a report in the working folder.
void TestPrintResult::batchOverMissingProtectedAndGood()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString list = home.filePath("list.txt");
    QVERIFY(writeFile(list, "gone.r24\nlocked.r24\ngood.r24\n"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY",
                          "QT_QPA_PLATFORM", "CORVELLA_MESSAGES"})
        env.remove(QString::fromLatin1(v));
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home.path());
    p.start(QCoreApplication::applicationDirPath() + "/corvella",
            {"printresult", m_dir.path() + "/", list});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);

    const QStringList entries = readAll(home.filePath("taxresult.txt")).split("\n\n");
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries[0], QString("gone.r24\ncannot find return file"));
    QCOMPARE(entries[1], QString("locked.r24\nreturn file read error, read error 112"));
    QVERIFY(entries[2].startsWith("good.r24\n"));
    QVERIFY2(kStatusLine.match(entries[2].mid(9)).hasMatch(), qPrintable(entries[2]));
    QCOMPARE(entries[3], QString());
}

void TestPrintResult::testPrintFileHoldsEveryForm()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/testprint.r24";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    TabWndApp::createTestPrintFile();
    int result = -100;
    std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(CString(path), result));
    QCOMPARE(result, 0);
    QVERIFY(family);
    IndividualTaxData *p = family->getTaxpayer();
    for (ENUMTYPE_FORM type : {FORM_T1, FORM_SCH7, FORM_T2125, FORM_T1032, FORM_T1135})
        QVERIFY2(p->GetCountOfForm(type) >= 1, qPrintable(QString::number(type)));
}

QTEST_MAIN(TestPrintResult)
#include "tst_printresult.moc"
