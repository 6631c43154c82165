// The free-format fields of a person's electronic return and the sections of
// selected financial data, from returns built from text fixtures.
#include <QtTest>

#include "CFamilyTaxData.h"
#include "CNetfileFreeFormat.h"
#include "IndividualTaxData.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T1New.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
// The field map as "code=value" lines in code order; numbers plain, amounts
// with two decimals.
QString dump(const NetfileFieldMap &map)
{
    QString out;
    for (const auto &kv : map) {
        out += QString::number(kv.first) + QLatin1Char('=');
        if (kv.second.type == NETFILE_FIELD_INTEGER)
            out += QString::number(kv.second.number);
        else
            out += QString::number(kv.second.amount, 'f', 2);
        out += QLatin1Char('\n');
    }
    return out;
}

// The figures the writer always sends for a return without a T5004 or T936.
const QString kAlways = QStringLiteral("67650=0.00\n68080=0.00\n68100=0.00\n68110=0.00\n");
} // namespace

class TestNetfileFreeFormat : public QObject
{
    Q_OBJECT
private slots:
    void writesFields_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no income at all")
            << "form 1\nset maritalStatus 5\n" << 2 << "9915=1\n" + kAlways;
        // The T1's own lines come first; a single person with 30300 gets
        // 55220, and 32600 brings 57730.
        QTest::newRow("single with spouse amount and transfer")
            << "form 1\nset maritalStatus 5\nset employmentIncome 52000\nset totalIncome 52000\n"
               "set spouseAmount 500\nset transferredFromSpouse 200\n"
            << 2 << "10100=52000.00\n15000=52000.00\n30300=500.00\n32600=200.00\n55220=1\n57730=1\n" + kAlways;
        // With a spouse: neither 55220 nor 57730, whatever the map holds;
        // 30400 brings 55290.
        QTest::newRow("spouse")
            << "form 1\nset maritalStatus 0\nset totalIncome 100\nset spouseAmount 500\n"
               "set transferredFromSpouse 200\nset eligibleDependantAmount 300\n"
            << 2 << "15000=100.00\n30300=500.00\n30400=300.00\n32600=200.00\n55290=1\n" + kAlways;
        // Business statement: gross and net from the T1, a zero net sent as 1.
        QTest::newRow("business, zero net")
            << "form 1\nset maritalStatus 0\nset totalIncome 1000\nset grossBusiness 1000\n"
               "form 125\nset kind 0\nset grossSales 1000\n"
            << 2 << "13499=1000.00\n13500=1.00\n15000=1000.00\n" + kAlways;
        // A farming loss of -0.40: 54950 is 0 (sign turned, cents cut off);
        // gross 0 goes as 1, the net loss as it is.
        QTest::newRow("farming loss")
            << "form 1\nset maritalStatus 0\nset netFarming -0.40\nset totalIncome -0.40\n"
               "set indicator54950 1\nset amount54950 -0.40\nform 21\n"
            << 2 << "14099=1.00\n14100=-0.40\n15000=-0.40\n54950=0.00\n" + kAlways;
        // 9915 is decided before the taxable capital gains go in.
        QTest::newRow("capital gains only")
            << "form 1\nset maritalStatus 0\nset taxableCapitalGains 250\n"
            << 2 << "9915=1\n12700=250.00\n" + kAlways;
        // EFILE: 49000 is 3 with an RC71, else 2 when the T1 says so, else 1.
        QTest::newRow("EFILE with RC71") << "form 1\nset maritalStatus 0\nset totalIncome 5\nform 53\n" << 1
                                         << "15000=5.00\n49000=3\n" + kAlways;
        QTest::newRow("EFILE, indicator 1")
            << "form 1\nset maritalStatus 0\nset totalIncome 5\nset field49000Indicator 1\n" << 1
            << "15000=5.00\n49000=2\n" + kAlways;
        QTest::newRow("EFILE, no indicator") << "form 1\nset maritalStatus 0\nset totalIncome 5\n" << 1
                                             << "15000=5.00\n49000=1\n" + kAlways;
        QTest::newRow("NETFILE sends no 49000")
            << "form 1\nset maritalStatus 0\nset totalIncome 5\nform 53\n" << 2 << "15000=5.00\n" + kAlways;
    }

    void writesFields()
    {
        QFETCH(QString, fixture);
        QFETCH(int, mode);
        QFETCH(QString, expected);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        CString xml;
        NetfileFieldMap map;
        NetfileGenObjParamStru param;
        param.output = &xml;
        param.fieldMap = &map;
        IndividualTaxData &person = *f->getTaxpayer();
        CNetfileFreeFormat::WriteNetfileFreeFormatData(person, (unsigned char)mode, param);
        QCOMPARE(dump(map), expected);
        // Every field of the map was written to the XML exactly once.
        QCOMPARE(int(xml.count(QLatin1String("</ffd:Line"))), int(map.size()));
        auto *t1 = dynamic_cast<TaxData_T1New *>(person.getT1());
        QCOMPARE(int(t1->freeFormatStatus), -1);

        // The barcode run fills the same map and writes no text.
        NetfileFieldMap barcodeMap;
        NetfileGenObjParamStru barcode;
        barcode.purpose = NETFILE_PURPOSE_BARCODE;
        barcode.fieldMap = &barcodeMap;
        CNetfileFreeFormat::WriteNetfileFreeFormatData(person, (unsigned char)mode, barcode);
        QCOMPARE(dump(barcodeMap), expected);
    }

    // A widowed person (no spouse) whose 30300 brings 55220 and whose
    // Schedule 6 would bring it too: 55220 is written once.
    void writes55220Once()
    {
        QString error;
        Family f(ReturnBuilder::build("form 1\nset maritalStatus 2\nset totalIncome 10\nset spouseAmount 500\n"
                                      "form 119\nset firstFlag 1\nset basicClaimChoice 1\nset indicator1 0\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        CString xml;
        NetfileFieldMap map;
        NetfileGenObjParamStru param;
        param.output = &xml;
        param.fieldMap = &map;
        CNetfileFreeFormat::WriteNetfileFreeFormatData(*f->getTaxpayer(), NETFILE_MODE_NETFILE, param);
        QCOMPARE(int(xml.count(QLatin1String("<ffd:Line55220>1</ffd:Line55220>\r\n"))), 1);
        QVERIFY(map.count(55220));
    }

    void checksEntries()
    {
        NetfileFieldMap map;
        const int codes[] = {30300, 52300};
        QVERIFY(!CNetfileFreeFormat::CheckIfEntryInMap(map, codes, 2));
        map[52300] = STRUCT_NETFILE_TIA_FIELD_TYPE();
        QVERIFY(CNetfileFreeFormat::CheckIfEntryInMap(map, codes, 2));
        QVERIFY(!CNetfileFreeFormat::CheckIfEntryInMap(map, codes, 1));
        QVERIFY(!CNetfileFreeFormat::CheckIfEntryInMap(map, codes, 0));
    }

    // Sections come kind by kind (T2125 before T776), each form in list
    // order, after a count of the sections that follow; a statement without
    // figures gives no section and is not counted.
    void writesSections_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no statements") << "form 1\n" << QString();
        QTest::newRow("only an empty statement") << "form 1\nform 125\n" << QString();
        const QString open = QStringLiteral("<sfd:SelectedFinancialData>\r\n");
        const QString close = QStringLiteral("</sfd:SelectedFinancialData>\r\n");
        QTest::newRow("two T2125 and a T776")
            << "form 1\nform 12\nset grossRents 900\nform 125\nset grossSales 100\nform 125\n"
               "form 125\nset grossSales 200.5\n"
            << "<t1:SelectedFinancialDataRecordCount>03</t1:SelectedFinancialDataRecordCount>\r\n" + open
                   + "<ffd:Line8000>100.00</ffd:Line8000>\r\n" + close + open
                   + "<ffd:Line8000>200.50</ffd:Line8000>\r\n" + close + open
                   + "<ffd:Line8141>900.00</ffd:Line8141>\r\n" + close;
    }

    void writesSections()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, expected);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        CString xml;
        NetfileFieldMap map;
        NetfileGenObjParamStru param;
        param.output = &xml;
        param.fieldMap = &map;
        const int n = CNetfileFreeFormat::writeSfdExceptT2091(*f->getTaxpayer(), NETFILE_MODE_NETFILE, param);
        QCOMPARE(QString(xml), expected);
        QCOMPARE(n, int(xml.count(QLatin1String("<sfd:SelectedFinancialData>"))));
        // The barcode run counts the same sections and writes nothing.
        NetfileGenObjParamStru barcode;
        barcode.purpose = NETFILE_PURPOSE_BARCODE;
        barcode.fieldMap = &map;
        QCOMPARE(CNetfileFreeFormat::writeSfdExceptT2091(*f->getTaxpayer(), NETFILE_MODE_NETFILE, barcode), n);
    }
};

QTEST_GUILESS_MAIN(TestNetfileFreeFormat)
#include "tst_netfilefreeformat.moc"
