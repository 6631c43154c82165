// The barcode of a paper return: the fixed headers, the free-data text and
// the T1 part of a return built from a text fixture.
#include <QtTest>

#include "CFamilyTaxData.h"
#include "CMemoryBlock.h"
#include "CSfdBarcode.h"
#include "CT1Barcode.h"
#include "FormTypes.h"
#include "TaxData_T2091.h"
#include "TaxData_T777New.h"
#include "IndividualTaxData.h"
#include "SFDBarcodeFixedData.h"
#include "T1ReturnBarcodeFixedData.h"
#include "TaxData_T1New.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
QByteArray readGolden(const QString &name)
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/netfile/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing golden file)");
}

STRUCT_NETFILE_TIA_FIELD_TYPE amount(int type, double v)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE f;
    f.type = type;
    f.amount = v;
    return f;
}
} // namespace

class TestNetfileBarcode : public QObject
{
    Q_OBJECT
private slots:
    void fixedItem()
    {
        FixedBarcodeItem item(5, "ab");
        QCOMPARE(item.text(), QStringLiteral("ab   "));
        item.SetValueLeftPadding("12", '0');
        QCOMPARE(item.text(), QStringLiteral("00012"));
        item.SetValueRightPadding("x", '*');
        QCOMPARE(item.text(), QStringLiteral("x****"));
        item.SetValue("toolongtext");
        QCOMPARE(item.text(), QStringLiteral("toolo"));
        item.SetAllCharsTo('0');
        QCOMPARE(item.text(), QStringLiteral("00000"));
        QCOMPARE(FixedBarcodeItem(3, QString()).text(), QStringLiteral("   "));
    }

    // A fresh T1 header: 484 characters; the software code sits after the
    // first 31 fields (2+4+8+9+8+2+2+1+9+4+30+30+26+60+50+2+6+75+8+1+10+1+9+9+9
    // +1+8+1+9+9+2 = 405 characters), then "G", 37 blanks and the revision
    // date.
    void emptyHeaders()
    {
        T1ReturnBarcodeFixedData t1("097");
        QCOMPARE(t1.count(), 49);
        const QString text = t1.text();
        QCOMPARE(text.size(), 484);
        QVERIFY(text.startsWith(QStringLiteral("01202400000000")));
        QCOMPARE(text.mid(405, 4), QStringLiteral("097G"));
        QCOMPARE(text.mid(409, 37), QString(37, ' '));
        QCOMPARE(text.mid(446, 8), QStringLiteral("20250327"));
        // Fields 43 to 49: "0", two blanks, "0", "   00000", "0", "0000", "0".
        QCOMPARE(text.right(18), QStringLiteral("0  0   00000000000"));

        SFDBarcodeFixedData sfd;
        QCOMPARE(sfd.count(), 33);
        CMemoryBlock block;
        sfd.OutputToMemoryBlock(block);
        QCOMPARE(block.size(), 564);
        QVERIFY(block.data().startsWith("03"));
    }

    // Codes in ascending order joined by "-"; cents rounded: 1.15 is 115
    // and 19.99 is 1999 (cut, they would be 114 and 1998); a negative amount
    // after "&" without its sign.
    void freeData()
    {
        NetfileFieldMap map;
        map[30000] = amount(NETFILE_FIELD_DOLLARS_CENTS, 1.15);
        map[22100] = amount(NETFILE_FIELD_DOLLARS_CENTS, -19.99);
        map[10100] = amount(NETFILE_FIELD_WHOLE_DOLLARS, 52000);
        map[9915].type = NETFILE_FIELD_INTEGER;
        map[9915].number = 1;
        map[12345].type = NETFILE_FIELD_TEXT;
        map[12345].text = "abc";
        map[31400] = amount(NETFILE_FIELD_DOLLARS_CENTS, 19.99);
        CMemoryBlock out;
        CT1Barcode::ConvertFreeDataMapToMemoryBlock(map, out);
        QCOMPARE(out.data(), QByteArray("99151-1010052000-12345abc-22100&1999-30000115-314001999"));

        CMemoryBlock empty;
        CT1Barcode::ConvertFreeDataMapToMemoryBlock(NetfileFieldMap(), empty);
        QCOMPARE(empty.size(), 0);
    }

    // The T1 part of a married taxpayer in Ottawa: the header (484 bytes)
    // with the blanks taken out of the spouse's S.I.N., the free data, "-EOD".
    void t1Part()
    {
        QString error;
        Family f(ReturnBuilder::build("jurisdiction 9\nform 1\nset sin 46454286\nset firstName Anne\n"
                                      "set lastName Roy\nset dateOfBirth 1980-05-17\nset maritalStatus 0\n"
                                      "set spouseSin \"527 000 145\"\nset spouseFirstName Alexandra\n"
                                      "set spouseNetIncome -12\nset addressLine1 \"12 Elm Street  \"\n"
                                      "set addressLine2 \"Unit 4\"\nset ruralRoute 2\nset city Ottawa\n"
                                      "set mailingProvince 9\nset postalCode \"k1a 0b1\"\n"
                                      "set telephone \"(613) 555-0199\"\nset citizenshipAnswer 1\n"
                                      "set electionsAnswer 2\nset employmentIncome 52000.5\nset totalIncome 1.15\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        CMemoryBlock out;
        QVERIFY(CT1Barcode::GenerateT1Barcode(*f->getTaxpayer(), out, "097"));
        const QByteArray bytes = out.data();
        if (bytes != readGolden("barcode_t1.txt"))
            qWarning().noquote() << bytes;
        QCOMPARE(bytes, readGolden("barcode_t1.txt"));
        // After the header: 52000.50 is 5200050 cents, total income 1.15 is
        // 115 cents, then the four figures always sent (0), then "-EOD".
        QCOMPARE(bytes.mid(484), QByteArray("101005200050-15000115-676500-680800-681000-681100-EOD"));
        // Field 9 (from 36, 9 wide) is the S.I.N. without blanks, as the T1 now holds it.
        QCOMPARE(bytes.mid(36, 9), QByteArray("527000145"));
        auto *t1 = dynamic_cast<TaxData_T1New *>(f->getTaxpayer()->getT1());
        QCOMPARE(QString(t1->spouseSin.value()), QStringLiteral("527000145"));

        Family none(ReturnBuilder::build("form 101\n", &error));
        CMemoryBlock nothing;
        QVERIFY(!CT1Barcode::GenerateT1Barcode(*none->getTaxpayer(), nothing, "097"));
        QCOMPARE(nothing.size(), 0);
    }

    // A statement without a business: the header of defaults around the
    // taxpayer's S.I.N., then its own fields, then "-EOD".
    void nonBusinessParts()
    {
        QString error;
        Family f(ReturnBuilder::build("form 1\nset sin 046454286\n"
                                      "form 59\nset accounting 100.5\nset advertising 19.99\n"
                                      "form 160\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        IndividualTaxData &p = *f->getTaxpayer();
        const QString partner = QString(60, ' ') + QString(14, '0');
        // Fields 1 to 21, then the three partners.
        const QString rest = QStringLiteral("  0000000046454286") + QString(66, ' ') + QString(25, '0') + "0000"
                             + QString(8, ' ') + "0" + QString(15, ' ') + QString(4 + 96 + 96 + 3, ' ')
                             + partner + partner + partner;

        auto *t777 = dynamic_cast<TaxData_T777New *>(p.GetFormData(FORM_T777, false));
        QVERIFY(t777);
        CMemoryBlock out;
        CSfdBarcode::GenerateT777Barcode(p, *t777, out, 3);
        QCOMPARE(out.size(), 564 + int(strlen("85211999-886210050-EOD")));
        // 19.99 is 1999 cents (8521), 100.50 is 10050 cents (8862).
        QCOMPARE(out.data(), (QStringLiteral("030307") + rest + "85211999-886210050-EOD").toLatin1());

        auto *t2091 = dynamic_cast<TaxData_T2091 *>(p.GetFormData(FORM_T2091_2, false));
        QVERIFY(t2091);
        CMemoryBlock second;
        CSfdBarcode::GenerateT2091Barcode(p, *t2091, second, 4);
        QCOMPARE(second.data(), (QStringLiteral("030412") + rest + "-EOD").toLatin1());
    }
};

QTEST_GUILESS_MAIN(TestNetfileBarcode)
#include "tst_netfilebarcode.moc"
