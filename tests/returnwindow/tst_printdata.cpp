#include <QtTest>
#include <dlfcn.h>
#include "AppServices.h"
#include "CMessageHook.h"
#include "CMultiProvsTaxMgr.h"
#include "CT1AppConfig.h"
#include "FormTables.h"
#include "Form_Return.h"
#include "TaxEnums.h"

// The developer print data: the print engine's constant classes and the
// descriptions written by the form and slip objects.
class TestPrintData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void javaSourcesEqualGoldens();
    void descriptionsFollowTheFormRules();
    void emptyJavaFolderWritesNothing();

private:
    QStringList filesIn(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    CT1AppConfig m_config;
    QTemporaryDir m_dir;
    QString m_java, m_xml, m_bform;
};

void TestPrintData::init()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    CMessageHook::clearShown();
    QVERIFY(m_dir.isValid());
    m_java = m_dir.filePath(QStringLiteral("java"));
    m_xml = m_dir.filePath(QStringLiteral("xml"));
    m_bform = m_dir.filePath(QStringLiteral("bform"));
    for (const QString &d : {m_java, m_xml, m_bform})
        QVERIFY(QDir().mkpath(d));
    m_config.JAVAPROJPATH = m_java;
    m_config.XMLPATH = m_xml;
    m_config.BFORM_XMLPATH = m_bform;
    AppServices::setConfig(&m_config);
}

void TestPrintData::cleanup()
{
    AppServices::setConfig(nullptr);
    for (const QString &d : {m_java, m_xml, m_bform})
        QDir(d).removeRecursively();
}

void TestPrintData::javaSourcesEqualGoldens()
{
    Form_Return::OnCreateJavaXML(false);
    const QString golden = qEnvironmentVariable("CORVELLA_TEST_DATA") + "/printdata/";
    for (const char *name : {"TaxFormType.java", "SlipDataType.java", "NoteDataType.java"}) {
        QFile made(m_java + '/' + name), want(golden + name);
        QVERIFY2(made.open(QIODevice::ReadOnly), name);
        QVERIFY2(want.open(QIODevice::ReadOnly), name);
        QCOMPARE(made.readAll(), want.readAll());
    }
    // The plug-ins that made forms are gone once their objects are.
    QString plugin;
    QVERIFY(CMultiProvsTaxMgr::getProvLibFilePath(PROV_ON, plugin));
    void *h = dlopen(QFile::encodeName(plugin).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    QVERIFY(!h);
    QVERIFY(CMessageHook::shown().isEmpty());
}

void TestPrintData::descriptionsFollowTheFormRules()
{
    Form_Return::OnCreateJavaXML(false);
    const QStringList java = filesIn(m_java), xml = filesIn(m_xml), bform = filesIn(m_bform);
    // The T1 (type 1, "t1.xml") is described everywhere, with the data version.
    QVERIFY(java.contains("T1.java"));
    QFile t1(m_xml + "/t1.xml");
    QVERIFY(t1.open(QIODevice::ReadOnly));
    QVERIFY(t1.readAll().contains("version=\"66098\""));
    QVERIFY(bform.contains("t1.xml"));
    // 131 (t2125.xml, shared with type 125's T2125) and the two copies of
    // the T1 Summary (159, 165): a declaration only.
    QVERIFY(java.contains("T2125_COMMISSION.java"));
    QVERIFY(java.contains("T1_SUMMARY_AMENDED.java"));
    QVERIFY(java.contains("T1_SUMMARY_PRIOR.java"));
    QFile t2125(m_xml + "/t2125.xml");
    QVERIFY(t2125.open(QIODevice::ReadOnly));
    QCOMPARE(t2125.readAll(), QByteArray("<form type=\"125\" name=\"T2125\" version=\"66098\"/>\n"));
    QFile summary(m_xml + "/t1_summary.xml");
    if (summary.open(QIODevice::ReadOnly))
        QVERIFY2(!summary.readAll().contains("name=\"T1_SUMMARY_"), "a T1 Summary copy wrote an XML description");
    // Form 33 has no description file name: no files of its own, yet its
    // constant is listed (golden). Expired type 2 gives nothing either.
    QVERIFY(!java.contains("SELFEMP_33.java"));
    QVERIFY(!java.contains("UNUSED_2.java"));
    // Slip 12 is never described; the others are, with "<name>.xml".
    QVERIFY(java.contains("T4.java"));
    QVERIFY(bform.contains("T4.xml"));
    const QString slip12 = QString::fromUtf8(getSlipInfo(12)->name);
    QVERIFY(!java.contains(slip12 + ".java"));
    QVERIFY(!bform.contains(slip12 + ".xml"));
    QVERIFY(java.contains("NoteData_General.java"));
}

void TestPrintData::emptyJavaFolderWritesNothing()
{
    m_config.JAVAPROJPATH.clear();
    Form_Return::OnCreateJavaXML(false);
    for (const QString &d : {m_java, m_xml, m_bform})
        QVERIFY2(filesIn(d).isEmpty(), qPrintable(d));
}

QTEST_MAIN(TestPrintData)
#include "tst_printdata.moc"
