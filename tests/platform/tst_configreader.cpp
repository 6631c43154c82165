#include <QtTest>
#include "CAppConfig.h"

namespace {
// A configuration with a few bound members, as the application's settings bind theirs.
class SampleConfig : public CAppConfig
{
public:
    SampleConfig()
    {
        bindString("NetfileSoftwareCode", &m_code);
        bindString("PDFPATH", &m_pdf);
        bindString("QuillonServer", &m_quillon);
        bindString("JVMPATH", &m_jvm);
        bindString("URL_SEND_RETURN_FILE", &m_upload);
        bindString("LeftPaneSize", &m_pane);
        bindBool("MODEDEBUG", &m_debug);
        bindBool("FullLog", &m_fullLog);
        bindBool("Allow2nd", &m_allow2nd);
        bindBool("EnableGenPrint", &m_genPrint);
    }
    void afterReadConfigFile() override { ++m_reads; }

    CString m_code, m_pdf, m_quillon, m_jvm = "default-jvm", m_upload, m_pane = "270";
    bool m_debug = false, m_fullLog = true, m_allow2nd = true, m_genPrint = false;
    int m_reads = 0;
};

QString fixture(const char *name)
{
    return qEnvironmentVariable("CORVELLA_TEST_DATA", CORVELLA_SOURCE_DIR "/tests/data") + "/config/" + name;
}
}

class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    void readsRunFolderFile()
    {
        SampleConfig c;
        QVERIFY(c.readConfigFile(fixture("run_gr_path.ini").toUtf8().constData()));
        QCOMPARE(c.m_reads, 1);
        QCOMPARE(QString(c.m_code), QString("095"));                 // the last of two lines wins
        QCOMPARE(QString(c.m_pdf), QString("/opt/corvella/Resources/pdf"));
        QCOMPARE(QString(c.m_quillon), QString("127.0.0.1:8443"));   // quotes taken off
        QCOMPARE(QString(c.m_upload), QString("/upload.php?a=b"));   // split at the first "="
        QVERIFY(c.m_jvm.isEmpty());                                   // named with an empty value
        QCOMPARE(QString(c.m_pane), QString("270"));                  // not named: default stays
        QVERIFY(c.m_debug);                                           // key in another case
        QVERIFY(!c.m_fullLog);
        QVERIFY(c.m_allow2nd);                                        // "maybe" changes nothing
        QVERIFY(!c.hasKey("a comment"));
        QVERIFY(!c.hasKey("not a setting line"));
        QVERIFY(!c.hasKey(""));

        QCOMPARE(QString(c.getString("netfilesoftwarecode")), QString("095"));
        QCOMPARE(QString(c.getString("Missing", "dflt")), QString("dflt"));
        QCOMPARE(c.getBool("MODEDEBUG"), true);
        QCOMPARE(c.getBool("Allow2nd", false), false);
        QCOMPARE(c.getBool("Missing", true), true);
    }

    // The application folder's file is read second and wins for the keys it names.
    void secondFileWins()
    {
        SampleConfig c;
        QVERIFY(c.readConfigFile(fixture("run_gr_path.ini")));
        QVERIFY(c.readConfigFile(fixture("app_gr_path.ini")));
        QCOMPARE(c.m_reads, 2);
        QCOMPARE(QString(c.m_pdf), QString("/second/pdf"));
        QCOMPARE(QString(c.m_code), QString("095"));
        QVERIFY(c.m_genPrint);
        QCOMPARE(QString(c.getString("ExtraKey")), QString("kept"));
    }

    void missingFileChangesNothing()
    {
        SampleConfig c;
        QVERIFY(!c.readConfigFile(fixture("no_such.ini")));
        QVERIFY(!c.readConfigFile(static_cast<const char *>(nullptr)));
        QCOMPARE(c.m_reads, 0);
        QCOMPARE(QString(c.m_jvm), QString("default-jvm"));
        QVERIFY(c.values().empty());
    }

    void fillsOnlyEmptyMembers()
    {
        CString empty, set("097");
        CAppConfig::setStringValIfNotSet(empty, "095");
        CAppConfig::setStringValIfNotSet(set, "095");
        QCOMPARE(QString(empty), QString("095"));
        QCOMPARE(QString(set), QString("097"));
    }

    void yesNoTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // 1 yes, 0 no, -1 not a yes/no text
        for (const char *t : {"yes", "Y", "TRUE", "on", "1"})
            QTest::newRow(t) << t << 1;
        for (const char *t : {"no", "n", "False", "OFF", "0"})
            QTest::newRow(t) << t << 0;
        for (const char *t : {"", "2", "yess", "enabled"})
            QTest::newRow(t[0] ? t : "empty") << t << -1;
    }

    void yesNoTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        bool v = false;
        const bool ok = CAppConfig::parseYesNo(text, v);
        QCOMPARE(ok ? int(v) : -1, value);
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_configreader.moc"
