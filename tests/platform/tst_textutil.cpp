#include <QtTest>
#include <QTemporaryDir>
#include "SinUtil.h"
#include "NumberUtil.h"
#include "TextUtil.h"
#include "DateUtil.h"
#include "CsvUtil.h"
#include "FileUtil.h"
#include "CClock.h"

typedef std::vector<std::vector<std::string>> Rows;

class TestTextUtil : public QObject
{
    Q_OBJECT
private slots:
    void sin_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("separated");
        QTest::newRow("valid") << "046454286" << true << true;
        QTest::newRow("valid 2") << "130692544" << true << true;
        QTest::newRow("luhn fails") << "046454287" << false << false;
        QTest::newRow("all zeros") << "000000000" << false << false;
        QTest::newRow("eight digits") << "04645428" << false << false;
        QTest::newRow("ten digits") << "0464542860" << false << false;
        QTest::newRow("letter") << "04645428a" << false << false;
        QTest::newRow("blanks") << "046 454 286" << false << true;
        QTest::newRow("hyphens") << "046-454-286" << false << true;
        QTest::newRow("leading blank") << " 046454286" << false << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("full-width digits") << "０４６４５４２８６" << false << false;
    }

    void sin()
    {
        QFETCH(QString, sin);
        QFETCH(bool, strict);
        QFETCH(bool, separated);
        QCOMPARE(CheckSIN(sin.toUtf8().constData()), strict);
        QCOMPARE(CheckSIN(sin), strict);
        QCOMPARE(CheckSIN(sin, true), separated);
        QCOMPARE(CheckSIN(sin.toStdString(), true), separated);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank") << "  " << 0.0;
        QTest::newRow("plain") << "1234.56" << 1234.56;
        QTest::newRow("whole with point") << "20.0" << 20.0;
        QTest::newRow("negative") << "-3.5" << -3.5;
        QTest::newRow("grouped") << "$1,234.50 " << 1234.5;
        QTest::newRow("junk") << "12abc" << 0.0;
        QTest::newRow("comma decimal not taken") << "1,5" << 15.0;
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(myStringToDouble(text), value);
        QCOMPARE(myStringToDouble(text.toStdString()), value);
        QCOMPARE(myStringToDouble(text.toUtf8().constData()), value);
    }

    void formatting_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234567.891 << -2 << "1,234,567.89";
        QTest::newRow("small grouped") << 12.5 << -2 << "12.50";
        QTest::newRow("negative grouped") << -1234.5 << -2 << "-1,234.50";
        QTest::newRow("plain") << 1234.5 << 2 << "1234.50";
        QTest::newRow("whole") << 1234.5 << 0 << "1235";
        QTest::newRow("half away from zero") << -0.125 << 2 << "-0.13";
        QTest::newRow("no negative zero") << -0.001 << -2 << "0.00";
    }

    void formatting()
    {
        QFETCH(double, value);
        QFETCH(int, format);
        QFETCH(QString, text);
        CString out;
        myDoubleToString(value, format, out);
        QCOMPARE(QString(out), text);
        if (format == -2)
            QCOMPARE(QString(formatAmount(value)), text);
    }

    void safeDivision()
    {
        QCOMPARE(div(1.0, 4.0, 9.0), 0.25);
        QCOMPARE(div(1.0, 0.0, 0.0), 0.0);
        QCOMPARE(div(5.0, -0.0, 7.0), 7.0);
    }

    void textTests()
    {
        QVERIFY(stringEndwith(std::string("ns2:EmployerName"), std::string("EmployerName")));
        QVERIFY(!stringEndwith(std::string("ns2:employername"), std::string("EmployerName")));
        QVERIFY(stringEndwith(std::string("ns2:employername"), std::string("EmployerName"), true));
        QVERIFY(!stringEndwith(std::string("Name"), std::string("EmployerName")));
        QVERIFY(stringEndwith("TaxYear", "", false));
        QVERIFY(stringEndwith(QString("T4Slip"), QString("slip"), true));

        QCOMPARE(QString(GetRawPostcode(" k1a 0b1 ")), QString("K1A0B1"));
        QCOMPARE(QString(GetRawPostcode("H2X-1Y4")), QString("H2X1Y4"));
        QCOMPARE(QString(GetRawPhoneStr("(613) 555-0199")), QString("6135550199"));
        QCOMPARE(QString(GetRawPhoneStr("+1 613.555.0199", true)), QString("6135550199"));
        QCOMPARE(QString(GetRawPhoneStr("613 555 0199 x12", false)), QString("6135550199x12"));
        QVERIFY(ChkPhoneStrHasSomething("( )  5"));
        QVERIFY(!ChkPhoneStrHasSomething("(   )   -    "));
        QVERIFY(!ChkPhoneStrHasSomething(""));
    }

    void email_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("good");
        QTest::newRow("simple") << "anne@example.ca" << true;
        QTest::newRow("plus and dots") << "anne.m+tax@mail.example.co.uk" << true;
        QTest::newRow("no at") << "anne.example.ca" << false;
        QTest::newRow("two ats") << "a@b@example.ca" << false;
        QTest::newRow("no dot in domain") << "anne@localhost" << false;
        QTest::newRow("blank") << "anne m@example.ca" << false;
        QTest::newRow("double dot") << "anne..m@example.ca" << false;
        QTest::newRow("leading dot") << ".anne@example.ca" << false;
        QTest::newRow("hyphen label edge") << "anne@-example.ca" << false;
        QTest::newRow("one-letter tld") << "anne@example.c" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("newline") << "anne@example.ca\n" << false;
    }

    void email()
    {
        QFETCH(QString, address);
        QFETCH(bool, good);
        QCOMPARE(checkEmail(address.toUtf8().constData()), good);
        QCOMPARE(checkEmail(address.toStdString()), good);
    }

    void dates()
    {
        const QDate d(2025, 3, 2);
        QCOMPARE(QString(GetDateStr(d, 1)), QString("20250302"));
        QCOMPARE(QString(GetDateStr(d, 2)), QString("2025-03-02"));
        QCOMPARE(QString(FormatQDate(d, 7)), QString("0302"));
        QCOMPARE(QString(FormatQDate(d, 1)), QString("20250302"));
        QVERIFY(GetDateStr(QDate(), 2).isEmpty());
        QVERIFY(FormatQDate(QDate(), 7).isEmpty());

        CClock::setFixed(QDateTime(QDate(2025, 3, 2), QTime(7, 5, 9), Qt::UTC));
        QCOMPARE(QString(getXMLDateTimeString(true)), QString("2025-03-02T07:05:09Z"));
        const QDateTime local = CClock::now().toLocalTime();
        QCOMPARE(QString(getXMLDateTimeString(false)), local.toString("yyyy-MM-ddTHH:mm:ss"));
        QCOMPARE(QString(GetCurTime(0)), local.toString("yyyy-MM-dd HH:mm:ss"));
        CString t;
        getCurTimeStr(t, "yyMMdd");
        QCOMPARE(QString(t), local.toString("yyMMdd"));
        CClock::release();
    }

    void dayCounts_data()
    {
        QTest::addColumn<QDate>("entry");
        QTest::addColumn<QDate>("departure");
        QTest::addColumn<int>("days");
        QTest::newRow("whole year") << QDate() << QDate() << 366;
        QTest::newRow("immigrant") << QDate(2024, 12, 31) << QDate() << 1;
        QTest::newRow("immigrant July") << QDate(2024, 7, 1) << QDate() << 184;
        QTest::newRow("emigrant") << QDate() << QDate(2024, 1, 31) << 31;
        QTest::newRow("both") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 31;
        QTest::newRow("left then came back") << QDate(2024, 12, 1) << QDate(2024, 1, 31) << 62;
        QTest::newRow("entry last year") << QDate(2023, 5, 5) << QDate() << 366;
        QTest::newRow("entry next year") << QDate(2025, 1, 2) << QDate() << 0;
        QTest::newRow("left last year") << QDate() << QDate(2023, 8, 1) << 0;
        QTest::newRow("left, back next year") << QDate(2025, 2, 1) << QDate(2024, 1, 10) << 10;
    }

    void dayCounts()
    {
        QFETCH(QDate, entry);
        QFETCH(QDate, departure);
        QFETCH(int, days);
        QCOMPARE(DaysInCanadaInTaxYear(2024, entry, departure), days);
    }

    void dayHelpers()
    {
        QCOMPARE(GetDaysInYear(2024), 366);
        QCOMPARE(GetDaysInYear(2023), 365);
        QCOMPARE(GetDaysInYear(1900), 365);
        QCOMPARE(GetDaysBetween(QDate(2024, 2, 28), QDate(2024, 3, 1)), 3);
        QCOMPARE(GetDaysBetween(QDate(2024, 2, 28), QDate(2024, 3, 1), false), 2);
        QCOMPARE(GetDaysBetween(QDate(2024, 3, 1), QDate(2024, 2, 28)), 0);
        QCOMPARE(GetDaysBetween(QDate(), QDate(2024, 2, 28)), 0);
    }

    void csv()
    {
        Rows rows;
        const std::string text = "code,name,phone\r\n"
                                 "\"101\",\"Ministry, of \"\"Finance\"\"\",\"1-800\r\n555\"\r\n"
                                 "\r\n"
                                 "102,,\xE9t\xE9 \n"
                                 "103,\"\",\n"
                                 "104";
        QCOMPARE(ParseCSV(text, rows), 5);
        QCOMPARE(rows[0], (std::vector<std::string>{"code", "name", "phone"}));
        QCOMPARE(rows[1], (std::vector<std::string>{"101", "Ministry, of \"Finance\"", "1-800\r\n555"}));
        QCOMPARE(rows[2], (std::vector<std::string>{"102", "", "\xE9t\xE9 "})); // 8-bit bytes kept
        QCOMPARE(rows[3], (std::vector<std::string>{"103", "", ""}));
        QCOMPARE(rows[4], (std::vector<std::string>{"104"}));

        QCOMPARE(ParseCSV(std::string("a;b;\"c;d\"\n"), rows, ';'), 1);
        QCOMPARE(rows[0], (std::vector<std::string>{"a", "b", "c;d"}));
        QCOMPARE(ParseCSV(std::string(""), rows), 0);

        const QList<QStringList> q = ParseCSV(QString::fromUtf8("x,\"é, ü\"\ny"));
        QCOMPARE(q, (QList<QStringList>{{"x", QString::fromUtf8("é, ü")}, {"y"}}));
    }

    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString deep = dir.filePath("a/b/c");
        QVERIFY(makeFolderExists(deep));
        QVERIFY(QFileInfo(deep).isDir());
        QVERIFY(makeFolderExists(deep));
        QFile f(dir.filePath("a/file"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBFline\r\n\xC3\xA9");
        f.close();
        QVERIFY(!makeFolderExists(dir.filePath("a/file")));   // a file is in the way
        QVERIFY(!makeFolderExists(dir.filePath("a/file/x")));

        bool ok = false;
        QCOMPARE(loadFileToQString(dir.filePath("a/file"), 64, &ok), QString::fromUtf8("line\r\né"));
        QVERIFY(ok);
        QVERIFY(loadFileToQString(dir.filePath("none"), 64, &ok).isEmpty());
        QVERIFY(!ok);
        std::string raw = "old";
        QCOMPARE(loadFileToString(dir.filePath("a/file"), raw, 64, 64), 0);
        QCOMPARE(raw, std::string("\xEF\xBB\xBFline\r\n\xC3\xA9"));
        QCOMPARE(loadFileToString(dir.filePath("none"), raw), -1);
        QVERIFY(raw.empty());
    }
};

QTEST_GUILESS_MAIN(TestTextUtil)
#include "tst_textutil.moc"
