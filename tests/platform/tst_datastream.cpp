#include <QtTest>
#include <QBuffer>
#include <QtEndian>
#include <cstring>
#include <limits>
#include "MyDataStream.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CDateField.h"
#include "CBoolField.h"
#include "CTaxData_Form.h"

namespace {
const double kLargest = 999999999999.99;

class SampleForm : public CTaxData_Form
{
public:
    SampleForm() : CTaxData_Form(FROM_FORM, 250)
    {
        beginSection("Identification");
        addField(m_name, "Name", "", "Name");
        addField(m_birth, "BirthDate", "", "Date of birth");
        beginSection("Income");
        addField(m_income, "EmploymentIncome", "10100", "Employment income");
        addField(m_count, "Count", "", "Count");
        addField(m_flag, "Resident", "", "Resident");
        addField(m_total, "TotalIncome", "15000", "Total income", FD_Calculated);
    }
    CStringField m_name;
    CDateField m_birth;
    CFloatField m_income;
    CIntField m_count;
    CBoolField m_flag;
    CFloatField m_total;
};

QByteArray record(CTaxData_Form &f)
{
    QByteArray b;
    MyDataStream ar(&b, true);
    f.Serialize(66098, CString(), ar);
    return b;
}
}

class TestDataStream : public QObject
{
    Q_OBJECT
private slots:
    void bytesAreBigEndian()
    {
        QByteArray b;
        {
            MyDataStream ar(&b, true);
            ar << qint32(66098) << qint32(2024);
        }
        QCOMPARE(b.toHex(' '), QByteArray("00 01 02 32 00 00 07 e8"));
    }

    void countLargerThanBytesLeftIsRefused()
    {
        QByteArray b;
        {
            MyDataStream ar(&b, true);
            ar << qint32(1000000) << qint32(1);
        }
        MyDataStream in(&b, false);
        qint32 n = -1;
        QVERIFY(!in.readCount(n, 4));
        QCOMPARE(n, 0);
        QVERIFY(!in.ok());
    }

    void hugeStringLengthIsRefused()
    {
        QByteArray b = QByteArray::fromHex("7ffffff0") + QByteArray(8, 'x');
        MyDataStream in(&b, false);
        QString s;
        in >> s;
        QVERIFY(!in.ok());
        QVERIFY(s.isEmpty());
    }

    void valueAssignmentKeepsAttributes()
    {
        CFloatField a;
        a.setAttr(FA_Overridden);
        a = 12.5;
        QVERIFY(a.hasAttr(FA_Overridden));
        CFloatField b;
        b = a;
        QCOMPARE(b.value(), 12.5);
        QVERIFY(b.hasAttr(FA_Overridden));
    }

    void registryRoundTrip()
    {
        SampleForm f;
        f.m_name = "Ann Lee";
        f.m_birth = QDate(1950, 3, 4);
        f.m_income = 52000.25;
        f.m_income.setAttr(FA_AutoFilled);
        f.m_count = 3;
        f.m_flag = true;
        f.setAutoFilled(true);
        const QByteArray first = record(f);

        SampleForm g;
        MyDataStream in(const_cast<QByteArray *>(&first), false);
        QVERIFY(g.Serialize(66098, CString(), in));
        QVERIFY(!g.IsDifferent(&f));
        QVERIFY(g.isAutoFilled());
        QCOMPARE(record(g), first);

        SampleForm h;
        h.CopyFrom(&f);
        QVERIFY(!h.IsDifferent(&f));
        h.m_count = 4;
        QVERIFY(h.IsDifferent(&f));
    }

    void roleAccess()
    {
        SampleForm f;
        QVERIFY(f.setValue("EmploymentIncome", "1,234.50"));
        QCOMPARE(f.m_income.value(), 1234.5);
        QVERIFY(!f.setValue("EmploymentIncome", "abc"));
        QCOMPARE(f.m_income.value(), 1234.5);
        QVERIFY(!f.setValue("NoSuchRole", 1));
        QVERIFY(f.setValue("BirthDate", "1960-01-31"));
        QCOMPARE(f.m_birth.value(), QDate(1960, 1, 31));
        QCOMPARE(f.value("Name").toString(), QString());
        QCOMPARE(QString(f.findDecl("TotalIncome")->section), QString("Income"));
    }

    void amountsOutsideTheBound_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("readable"); // a record holding it reads
        QTest::addColumn<double>("assigned"); // what assigning it in code leaves
        const double max = kLargest;
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("the largest amount") << max << true << max;
        QTest::newRow("the largest negative amount") << -max << true << -max;
        QTest::newRow("a trillion, just over") << 1e12 << false << max;
        QTest::newRow("1e308") << 1e308 << false << max;
        QTest::newRow("infinity") << inf << false << max;
        QTest::newRow("minus infinity") << -inf << false << -max;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0.0;
    }

    void amountsOutsideTheBound()
    {
        QFETCH(double, value);
        QFETCH(bool, readable);
        QFETCH(double, assigned);
        // The record of a form whose income is 1234.5, with those 8 bytes
        // replaced by the value's, as a damaged or crafted file holds it.
        SampleForm f;
        f.m_income = 1234.5;
        QByteArray bytes = record(f);
        auto be = [](double d) {
            quint64 bits = 0;
            std::memcpy(&bits, &d, 8);
            bits = qToBigEndian(bits);
            return QByteArray(reinterpret_cast<const char *>(&bits), 8);
        };
        const int at = int(bytes.indexOf(be(1234.5)));
        QVERIFY(at > 0);
        bytes.replace(at, 8, be(value));
        MyDataStream in(&bytes, false);
        SampleForm g;
        QCOMPARE(g.Serialize(66098, CString(), in), readable);
        if (readable)
            QCOMPARE(g.m_income.value(), value);

        CFloatField set;
        set = value;
        QCOMPARE(set.value(), assigned);
        set.SetValue(value);
        QCOMPARE(set.value(), assigned);
    }

    void amountTextAndSumsStayInTheBound()
    {
        // A sum beyond the bound stays at it.
        CFloatField sum(kLargest);
        sum += kLargest;
        QCOMPARE(sum.value(), kLargest);
        sum -= 3 * kLargest;
        QCOMPARE(sum.value(), -kLargest);

        CFloatField f;
        f = 12.5;
        QVERIFY(!f.fromVariant(QStringLiteral("1,000,000,000,000")));
        QVERIFY(!f.fromVariant(QStringLiteral("1e308")));
        QCOMPARE(f.value(), 12.5); // a refused text changes nothing
        QVERIFY(f.fromVariant(QStringLiteral("$999,999,999,999.99")));
        QCOMPARE(f.value(), 999999999999.99);
    }

    void truncatedRecordFailsCleanly()
    {
        SampleForm f;
        f.FillTestValues();
        const QByteArray full = record(f);
        for (int cut = 0; cut < full.size(); ++cut) {
            QByteArray part = full.left(cut);
            MyDataStream in(&part, false);
            SampleForm g;
            QVERIFY2(!g.Serialize(66098, CString(), in), qPrintable(QString::number(cut)));
        }
    }
};

QTEST_GUILESS_MAIN(TestDataStream)
#include "tst_datastream.moc"
