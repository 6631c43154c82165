#include <QtTest>
#include <QBuffer>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <memory>
#include "MyDataStream.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CDateField.h"
#include "CBoolField.h"
#include "CTaxData_Form.h"
#include "FieldTable.h"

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

#define TABLEFORM_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, name, "", "Name", FD_None) \
    FIELD(Date, spouseBirthDate, "", "Spouse's date of birth", FD_None) \
    SECTION("Income") \
    FIELD(Amt, income, "10100", "Employment income", FD_Calculated)

// Declared through the shared table, with a numbered group after the table.
class TableForm : public CTaxData_Form
{
public:
    TableForm() : CTaxData_Form(FROM_FORM, 251)
    {
        registerFields([this](FieldTable &ft) {
            TABLEFORM_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
            ft.addArray(credits, 3, "credit", "", "Credit amount", FD_Hidden);
        });
    }
    FT_DECLARE(TABLEFORM_FIELDS)
    CFloatField credits[3];
};

#define MORE_FIELDS(FIELD, SECTION) FIELD(Int, extra, "", "Extra", FD_None)

// A class adding fields of its own to those of its base.
class TableFormMore : public TableForm
{
public:
    TableFormMore() { FT_REGISTER(MORE_FIELDS); }
    FT_DECLARE(MORE_FIELDS)
};

// Fields declared one by one in the base and through a table on top, and
// one declared by hand after the table: each object keeps its own list.
class MixedForm : public SampleForm
{
public:
    MixedForm()
    {
        FT_REGISTER(MORE_FIELDS);
        addField(late, "late", "", "Late");
    }
    FT_DECLARE(MORE_FIELDS)
    CFloatField late;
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

    // The reader over bytes in memory against the one over a device (QDataStream):
    // the same values, status and position for whole, cut and malformed input.
    void memoryReadsAsDeviceReads_data()
    {
        // What to read, in turn: b qint8, w quint16, i qint32, l qint64, d double, s string.
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray("i") << QByteArray();
        QTest::newRow("numbers") << QByteArray("bwild")
                                 << QByteArray::fromHex("01 fffe 00010232 fffffffffffffff6 40c9641000000000");
        QTest::newRow("cut in the double") << QByteArray("bwild")
                                           << QByteArray::fromHex("01 fffe 00010232 fffffffffffffff6 40c96410");
        QTest::newRow("null string") << QByteArray("si") << QByteArray::fromHex("ffffffff 00000007");
        QTest::newRow("empty string") << QByteArray("si") << QByteArray::fromHex("00000000 00000007");
        QTest::newRow("string") << QByteArray("si") << QByteArray::fromHex("0000000a 0041 0063 006d 0065 00e9 00000007");
        QTest::newRow("odd string length") << QByteArray("si") << QByteArray::fromHex("00000003 004100 00000007");
        QTest::newRow("string past the end") << QByteArray("si") << QByteArray::fromHex("00000010 0041");
        QTest::newRow("cut in the length") << QByteArray("s") << QByteArray::fromHex("0000");
    }

    void memoryReadsAsDeviceReads()
    {
        QFETCH(QByteArray, plan);
        QFETCH(QByteArray, bytes);
        auto readAll = [&plan](MyDataStream &in) {
            QVariantList values;
            for (char c : plan) {
                switch (c) {
                case 'b': { qint8 v = 0; in >> v; values << int(v); break; }
                case 'w': { quint16 v = 0; in >> v; values << uint(v); break; }
                case 'i': { qint32 v = 0; in >> v; values << v; break; }
                case 'l': { qint64 v = 0; in >> v; values << v; break; }
                case 'd': { double v = 0; in >> v; values << v; break; }
                case 's': { QString v; in >> v; values << v << v.isNull(); break; }
                }
            }
            values << in.ok() << in.pos();
            return values;
        };
        QByteArray copy = bytes;
        QBuffer device(&copy);
        QVERIFY(device.open(QIODevice::ReadOnly));
        MyDataStream fromDevice(&device, false);
        MyDataStream fromMemory(bytes);
        const QVariantList d = readAll(fromDevice), m = readAll(fromMemory);
        const bool ok = d.at(d.size() - 2).toBool();
        QCOMPARE(m.at(m.size() - 2).toBool(), ok);
        // After a failed read what was read is of no use; a whole read agrees
        // in every value and ends at the same place.
        if (ok)
            QCOMPARE(m, d);
    }

    // Objects of one class share one description of their fields (the base
    // class's fields first); each finds its own members through it.
    void fieldTableIsSharedPerClass()
    {
        TableFormMore a, b;
        QCOMPARE(a.fieldCount(), 7);
        QCOMPARE(b.fieldCount(), 7);
        const char *names[] = {"name", "spouseBirthDate", "income", "credit01", "credit02", "credit03", "extra"};
        const char *sections[] = {"Identification", "Identification", "Income", "Income", "Income", "Income", "Income"};
        for (int i = 0; i < 7; ++i) {
            const FieldDecl &da = a.fieldDecls()[size_t(i)], &db = b.fieldDecls()[size_t(i)];
            QCOMPARE(da.name, names[i]);
            QCOMPARE(da.section, sections[i]);
            QVERIFY(&da == &db);
            QVERIFY(a.fieldOf(da) != b.fieldOf(db));
        }
        QVERIFY(a.fieldOf(*a.findDecl("name")) == &a.name);
        QVERIFY(b.fieldOf(*b.findDecl("credit03")) == &b.credits[2]);
        QVERIFY(b.fieldOf(*b.findDecl("extra")) == &b.extra);
        // Flags as declared, and those the name implies.
        QCOMPARE(a.findDecl("spouseBirthDate")->flags, quint32(FD_BirthDate));
        QCOMPARE(a.findDecl("income")->flags, quint32(FD_Calculated));
        QCOMPARE(a.findDecl("credit02")->flags, quint32(FD_Hidden));
        QCOMPARE(QByteArray(a.findDecl("income")->line), QByteArray("10100"));

        QVERIFY(b.setValue("credit02", 12.5));
        QVERIFY(b.setValue("extra", 4));
        QCOMPARE(b.credits[1].value(), 12.5);
        QCOMPARE(int(b.extra), 4);
        QCOMPARE(a.credits[1].value(), 0.0);
        TableFormMore c;
        MyDataStream in(record(b));
        QVERIFY(c.Serialize(66098, CString(), in));
        QVERIFY(!c.IsDifferent(&b));
    }

    // Declarations that are not one class table's (hand-declared fields
    // before or after a table) still reach each object's own members.
    void mixedDeclarationsReachOwnFields()
    {
        MixedForm a, b;
        QCOMPARE(a.fieldCount(), 8); // 6 of SampleForm, extra, late
        QCOMPARE(b.fieldCount(), 8);
        QVERIFY(a.fieldOf(*a.findDecl("extra")) == &a.extra);
        QVERIFY(b.fieldOf(*b.findDecl("extra")) == &b.extra);
        QVERIFY(b.field("late") == &b.late);
        QVERIFY(b.field("Name") == &b.m_name);
        QCOMPARE(QByteArray(b.fieldDecls()[6].name), QByteArray("extra"));
        QCOMPARE(QByteArray(b.fieldDecls()[7].name), QByteArray("late"));
        b.m_income = 150.0;
        b.extra = 3;
        b.late = 7.5;
        MixedForm c;
        MyDataStream in(record(b));
        QVERIFY(c.Serialize(66098, CString(), in));
        QVERIFY(!c.IsDifferent(&b));
        QCOMPARE(c.late.value(), 7.5);
        QCOMPARE(int(c.extra), 3);
        QCOMPARE(a.late.value(), 0.0);
    }

    // A form record read from bytes in memory against the same bytes through
    // a device: whole, cut at every byte, and read by a class that declares
    // more or fewer fields than were stored, the same outcome and the same
    // values in every field.
    void recordReadsFromMemoryAsFromDevice_data()
    {
        QTest::addColumn<bool>("writerMixed"); // MixedForm, otherwise SampleForm
        QTest::addColumn<bool>("readerMixed");
        QTest::newRow("same class") << true << true;
        QTest::newRow("more fields stored than declared") << true << false;
        QTest::newRow("fewer fields stored than declared") << false << true;
    }

    void recordReadsFromMemoryAsFromDevice()
    {
        QFETCH(bool, writerMixed);
        QFETCH(bool, readerMixed);
        auto make = [](bool mixed) -> std::unique_ptr<SampleForm> {
            return mixed ? std::make_unique<MixedForm>() : std::make_unique<SampleForm>();
        };
        const std::unique_ptr<SampleForm> written = make(writerMixed);
        written->FillTestValues();
        const QByteArray full = record(*written);
        for (int cut = 0; cut <= full.size(); ++cut) {
            QByteArray part = full.left(cut);
            QBuffer device(&part);
            QVERIFY(device.open(QIODevice::ReadOnly));
            MyDataStream viaDevice(&device, false);
            MyDataStream inMemory(part);
            const std::unique_ptr<SampleForm> a = make(readerMixed), b = make(readerMixed);
            const bool readA = a->Serialize(66098, CString(), viaDevice);
            const bool readB = b->Serialize(66098, CString(), inMemory);
            const QByteArray at = QByteArray::number(cut);
            QVERIFY2(readA == (cut == full.size()), at.constData());
            QVERIFY2(readB == readA, at.constData());
            QVERIFY2(inMemory.ok() == viaDevice.ok(), at.constData());
            QVERIFY2(!b->IsDifferent(a.get()), at.constData());
        }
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
