// The print-engine bridge against the real JDK and the engine class built
// with the project: the start, the fixed call order of a job, the engine's
// result codes, and a PDF of a return read back with pdftotext.
//
// One VM per process: the cases run in declaration order, the failed start
// first, and every later case reuses the VM of the first successful start.
// The test engines that each lack one optional method run in processes of
// their own (this executable started again with CORVELLA_VARIANT_JOB set).
#include "JavaVMEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
// The class path with the test engine NAME in place of the engine.
QString variantClassPath(const QString &name)
{
    QString path = QString(JavaVMEnv::builtClassPath());
    const QString engine = QStringLiteral("/printengine/classes:");
    if (!path.contains(engine))
        return QString();
    return path.replace(engine, QStringLiteral("/printengine/variants/%1/classes:").arg(name));
}

// One job on a test engine in this process. CORVELLA_VARIANT_JOB is
// "NAME HEADER CATEGORY" (HEADER 1: the header setting on); the return and
// the output folder are CORVELLA_VARIANT_RETURN and CORVELLA_VARIANT_OUT.
// Prints "job CODE PDFPATH" (the path starts as "kept").
int runVariantJob()
{
    const QStringList args = qEnvironmentVariable("CORVELLA_VARIANT_JOB").split(QLatin1Char(' '));
    if (args.size() != 3)
        return 2;
    JavaVMEnv::Settings s;
    s.JAVACLASSPATH = variantClassPath(args.at(0));
    s.PDFPATH = QStringLiteral("/engine/pdf");
    s.XMLPATH = QStringLiteral("/engine/xml");
    s.JVMPATH = JavaVMEnv::defaultJvmPath();
    s.RetPdfPath = qEnvironmentVariable("CORVELLA_VARIANT_OUT");
    s.PrintHeader = args.at(1) == QLatin1String("1");
    JavaVMEnv &env = JavaVMEnv::getInstance();
    env.setSettings(s);
    int rc = env.Init();
    CString pdf = "kept";
    if (rc == 0) {
        CString path = qEnvironmentVariable("CORVELLA_VARIANT_RETURN");
        rc = env.doJob(path, false, args.at(2).toInt(), 0, 0, 0, nullptr, pdf);
    }
    std::printf("job %d %s\n", rc, pdf.toUtf8().constData());
    return 0;
}
} // namespace

class TestPrintEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_log;
    QString m_control;
    QString m_out;
    QString m_return;

    JavaVMEnv::Settings settings() const
    {
        JavaVMEnv::Settings s;
        s.JAVACLASSPATH = QString(JavaVMEnv::builtClassPath());
        s.PDFPATH = QStringLiteral("/engine/pdf");
        s.XMLPATH = QStringLiteral("/engine/xml");
        s.JVMPATH = JavaVMEnv::defaultJvmPath();
        s.RetPdfPath = m_out;
        return s;
    }
    static void writeText(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QStringList takeLog()
    {
        QFile f(m_log);
        QStringList lines;
        if (f.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.close();
        QFile::remove(m_log);
        return lines;
    }
    int job(int category, int flags, CString &pdf, const char *outFolder = nullptr)
    {
        CString path = m_return;
        return JavaVMEnv::getInstance().doJob(path, false, category, 0, 0, flags, outFolder, pdf);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (JavaVMEnv::builtClassPath().isEmpty())
            QSKIP("the engine class was not built (PDFBox 2 missing)");
        if (!QFileInfo(JavaVMEnv::defaultJvmPath()).isFile())
            QSKIP("no JDK found");
        // The engine reads these when the VM starts.
        m_log = m_dir.filePath("engine.log");
        m_control = m_dir.filePath("engine.control");
        qputenv("CORVELLA_ENGINE_LOG", m_log.toUtf8());
        qputenv("CORVELLA_ENGINE_CONTROL", m_control.toUtf8());
        // Folders with letters outside ASCII: the bridge must hand them on whole.
        m_out = m_dir.filePath(QStringLiteral("Impressions Zoë"));
        QVERIFY(QDir().mkpath(m_out));
        const QString data = m_dir.filePath(QStringLiteral("Déclarations"));
        QVERIFY(QDir().mkpath(data));
        m_return = data + QStringLiteral("/Tremblay Zoë.r24");
        writeText(m_return, "return file");
        // The print description of a return: the taxpayer's T1 with its total
        // income of 52,000.00 (employment 48,000.00 + interest 4,000.00).
        writeText(m_return + ".prn",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<printreturn>\n"
                  " <person role=\"taxpayer\" name=\"Zoë Tremblay\">\n"
                  "  <form type=\"1\" id=\"101\" title=\"T1 General\">\n"
                  "   <section title=\"Total income\"/>\n"
                  "   <line no=\"10100\" label=\"Employment income\" value=\"48,000.00\"/>\n"
                  "   <line no=\"12100\" label=\"Interest and other investment income\" value=\"4,000.00\"/>\n"
                  "   <line no=\"15000\" label=\"Total income\" value=\"52,000.00\"/>\n"
                  "  </form>\n"
                  " </person>\n"
                  "</printreturn>\n");
    }

    void startWithoutRuntime()
    {
        JavaVMEnv &env = JavaVMEnv::getInstance();
        JavaVMEnv::Settings s = settings();
        s.JVMPATH = m_dir.path(); // a folder, not a library
        env.setSettings(s);
        QCOMPARE(env.Init(), -21);
        QVERIFY(!env.isReady());
    }

    void startOnceAndKeep()
    {
        JavaVMEnv &env = JavaVMEnv::getInstance();
        env.setSettings(settings());
        QCOMPARE(env.Init(), 0);
        QVERIFY(env.isReady());
        // A second start neither restarts nor takes the settings again.
        JavaVMEnv::Settings changed = settings();
        changed.PDFPATH = QStringLiteral("/elsewhere/pdf");
        changed.JVMPATH = m_dir.path();
        env.setSettings(changed);
        QCOMPARE(env.Init(), 0);
        QCOMPARE(QString(env.enginePdfFolder()), QStringLiteral("/engine/pdf"));
        env.setSettings(settings());
        takeLog();
    }

    // The engine sees its calls in the fixed order with the job's values,
    // and the PDF it writes holds the taxpayer's name and total income.
    void printReturn()
    {
        QFile::remove(m_control);
        CString pdf = "unchanged";
        QCOMPARE(job(0, 60, pdf), 0);
        const QStringList expected = {
            "init",
            "if(String) /engine/pdf",
            "a(String) /engine/xml",
            "a(byte[]) " + m_out,
            "if(int) 60",
            "do",
            "int",
            "for",
            "if(byte[]) " + m_return,
            "a(int,int,int) 0 0 0",
            "a()",
        };
        QCOMPARE(takeLog(), expected);
        QCOMPARE(QString(pdf), m_out + QStringLiteral("/Tremblay Zoë.pdf"));

        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        f.close();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) missing");
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(20000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("Zoë Tremblay")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("T1 General")), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression("Total income\\s+15000\\s+52,000.00")), qPrintable(shown));

        // A page as an image, for a look at the layout.
        const QString png = QStringLiteral(CORVELLA_SOURCE_DIR "/tests/screenshots/print_t1");
        if (qEnvironmentVariableIsSet("CORVELLA_KEEP_SCREENSHOTS"))
            QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, png});
    }

    void printOptions_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("newCall");
        QTest::addColumn<QString>("categoryCall");
        QTest::newRow("header, client copy") << true << 0 << "" << "";
        QTest::newRow("no header, client copy") << false << 0 << "new" << "";
        QTest::newRow("header, condensed") << true << 1 << "" << "a(int) 1";
    }
    // "new" only without the header; "a"(int) only for a category.
    void printOptions()
    {
        QFETCH(bool, header);
        QFETCH(int, category);
        QFETCH(QString, newCall);
        QFETCH(QString, categoryCall);
        JavaVMEnv::Settings s = settings();
        s.PrintHeader = header;
        JavaVMEnv::getInstance().setSettings(s);
        CString pdf;
        QCOMPARE(job(category, 0, pdf), 0);
        const QStringList log = takeLog();
        JavaVMEnv::getInstance().setSettings(settings());
        QStringList between = log.mid(log.indexOf("int") + 1);
        between = between.mid(0, between.indexOf("if(byte[]) " + m_return));
        QStringList want;
        if (!newCall.isEmpty())
            want << newCall;
        want << "for";
        if (!categoryCall.isEmpty())
            want << categoryCall;
        QCOMPARE(between, want);
    }

    void engineResults_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("code");
        QTest::newRow("read 5165") << QByteArray("read=5165") << -116;
        QTest::newRow("read 5166") << QByteArray("read=5166") << 0;
        QTest::newRow("read 5167") << QByteArray("read=5167") << 0;
        QTest::newRow("read 5168") << QByteArray("read=5168") << -116;
        QTest::newRow("read 1") << QByteArray("read=1") << -116;
        QTest::newRow("write 3") << QByteArray("write=3") << -117;
        // An exception inside the engine is cleared and reported, and the
        // next job runs in the same VM.
        QTest::newRow("throws in do") << QByteArray("throw=do") << int(JavaVMEnv::kJavaException);
        QTest::newRow("throws in read") << QByteArray("throw=if(byte[])") << int(JavaVMEnv::kJavaException);
    }
    void engineResults()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, code);
        writeText(m_control, control + "\n");
        CString pdf = "kept";
        QCOMPARE(job(0, 0, pdf), code);
        if (code != 0)
            QCOMPARE(QString(pdf), QStringLiteral("kept"));
        QFile::remove(m_control);
        takeLog();
        QCOMPARE(job(0, 0, pdf), 0);
        takeLog();
    }

    // A missing description is the engine's read failure.
    void returnWithoutDescription()
    {
        CString path = m_dir.filePath("other.r24");
        writeText(path, "return file");
        CString pdf;
        QCOMPARE(JavaVMEnv::getInstance().doJob(path, false, 0, 0, 0, 0, nullptr, pdf), -116);
        takeLog();
    }
    void engineVariants_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pathGiven"); // the engine reports the PDF's path
        QTest::newRow("no new, header on") << "nonew" << true << 0 << 0 << true;
        QTest::newRow("no new, header off") << "nonew" << false << 0 << -121 << false;
        QTest::newRow("no a(int), client copy") << "noaint" << true << 0 << 0 << true;
        QTest::newRow("no a(int), condensed") << "noaint" << true << 1 << -123 << false;
        QTest::newRow("no a(): the path is kept") << "noa" << true << 0 << 0 << false;
    }
    // An engine without a method the job can do without prints; one without
    // a method the job needs gives that method's code before reading.
    void engineVariants()
    {
        QFETCH(QString, variant);
        QFETCH(bool, header);
        QFETCH(int, category);
        QFETCH(int, code);
        QFETCH(bool, pathGiven);
        QVERIFY(!variantClassPath(variant).isEmpty());
        const QString log = m_dir.filePath("variant.log");
        QFile::remove(log);
        const QString pdfFile = m_out + QStringLiteral("/Tremblay Zoë.pdf");
        QFile::remove(pdfFile);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CORVELLA_VARIANT_JOB", QStringLiteral("%1 %2 %3").arg(variant).arg(header ? 1 : 0).arg(category));
        env.insert("CORVELLA_VARIANT_RETURN", m_return);
        env.insert("CORVELLA_VARIANT_OUT", m_out);
        env.insert("CORVELLA_ENGINE_LOG", log);
        env.remove("CORVELLA_ENGINE_CONTROL");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        const QString expectedPath = pathGiven ? pdfFile : QStringLiteral("kept");
        QCOMPARE(out, QStringLiteral("job %1 %2").arg(code).arg(expectedPath));
        QCOMPARE(QFileInfo(pdfFile).size() > 0, code == 0);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A failing job stops before the engine reads the return.
        QCOMPARE(calls.contains("if(byte[]) " + m_return), code == 0);
        QVERIFY(!calls.contains("new"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("CORVELLA_VARIANT_JOB"))
        return runVariantJob();
    TestPrintEngine test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_printengine.moc"
