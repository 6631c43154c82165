#include <QtTest>
#include "CFloatField.h"
#include "NetfileWriters.h"

// The free-format record writers: the element each one writes and the entry it
// leaves in the field map.
class TestNetfileWriters : public QObject
{
    Q_OBJECT
private slots:
    void writesField_data()
    {
        QTest::addColumn<int>("writer"); // 0 dollar, 1 numeric, 2 dollar zero-as-one, 3 field zero-as-one
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("amount");

        QTest::newRow("amount") << 0 << 1234.5 << "1234.50" << 2 << 1234.5;
        // 0.125 is exact in binary: 12.5 cents, away from zero to 13.
        QTest::newRow("amount rounded half up") << 0 << 0.125 << "0.13" << 2 << 0.13;
        QTest::newRow("negative amount") << 0 << -12.3 << "-12.30" << 2 << -12.3;
        QTest::newRow("tiny negative is zero, no sign") << 0 << -0.004 << "0.00" << 2 << 0.0;
        QTest::newRow("large amount has no separator") << 0 << 1234567.891 << "1234567.89" << 2 << 1234567.89;
        QTest::newRow("number") << 1 << 3.0 << "3" << 3 << 0.0;
        QTest::newRow("zero as one") << 2 << 0.0 << "1.00" << 2 << 1.0;
        QTest::newRow("zero cents as one") << 2 << 0.004 << "1.00" << 2 << 1.0;
        QTest::newRow("non-zero kept") << 2 << 0.01 << "0.01" << 2 << 0.01;
        QTest::newRow("field zero as one") << 3 << 0.0 << "1.00" << 2 << 1.0;
        QTest::newRow("field loss kept") << 3 << -250.0 << "-250.00" << 2 << -250.0;
    }

    void writesField()
    {
        QFETCH(int, writer);
        QFETCH(double, value);
        QFETCH(QString, xml);
        QFETCH(int, type);
        QFETCH(double, amount);

        CString out;
        NetfileFieldMap map;
        NetfileGenObjParamStru param;
        param.output = &out;
        param.fieldMap = &map;
        CFloatField field(value);
        switch (writer) {
        case 0: NETFILE_DOLLAR_VALUE_Func(13500, value, param); break;
        case 1: NETFILE_NUMERIC_VALUE_Func(13500, (long long)value, param); break;
        case 2: NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(13500, value, param); break;
        default: NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(13500, field, param); break;
        }
        QCOMPARE(QString(out), "<ffd:Line13500>" + xml + "</ffd:Line13500>\r\n");
        QCOMPARE(int(map.size()), 1);
        QCOMPARE(map.at(13500).type, type);
        if (type == NETFILE_FIELD_INTEGER)
            QCOMPARE(map.at(13500).number, (long long)value);
        else
            QCOMPARE(map.at(13500).amount, amount);
    }

    void barcodeRunOnlyFillsTheMap()
    {
        CString out("kept");
        NetfileFieldMap map;
        NetfileGenObjParamStru param;
        param.purpose = NETFILE_PURPOSE_BARCODE;
        param.output = &out;
        param.fieldMap = &map;
        NETFILE_DOLLAR_VALUE_Func(30300, 15705.0, param);
        NETFILE_NUMERIC_VALUE_Func(9915, 1, param);
        QCOMPARE(QString(out), QStringLiteral("kept"));
        QCOMPARE(int(map.size()), 2);
        QCOMPARE(map.at(30300).amount, 15705.0);
        QCOMPARE(map.at(9915).number, 1LL);
    }

    void fieldsAppendInOrderAndMapKeepsLastWrite()
    {
        CString out;
        NetfileFieldMap map;
        NetfileGenObjParamStru param;
        param.output = &out;
        param.fieldMap = &map;
        NETFILE_NUMERIC_VALUE_Func(55220, 1, param);
        NETFILE_DOLLAR_VALUE_Func(12700, 10.0, param);
        NETFILE_DOLLAR_VALUE_Func(12700, 20.0, param);
        QCOMPARE(QString(out), QStringLiteral("<ffd:Line55220>1</ffd:Line55220>\r\n"
                                              "<ffd:Line12700>10.00</ffd:Line12700>\r\n"
                                              "<ffd:Line12700>20.00</ffd:Line12700>\r\n"));
        QCOMPARE(map.at(12700).amount, 20.0);

        // No map and no output: nothing to write to, and no crash.
        NetfileGenObjParamStru bare;
        NETFILE_DOLLAR_VALUE_Func(10100, 1.0, bare);
    }
};

QTEST_GUILESS_MAIN(TestNetfileWriters)
#include "tst_netfilewriters.moc"
