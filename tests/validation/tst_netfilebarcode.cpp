// The barcode of a paper return: the fixed headers, the free-data text and
// the T1 part of a return built from a text fixture.
#include <QtTest>

#include "CFamilyTaxData.h"
#include "CMemoryBlock.h"
#include "CSfdBarcode.h"
#include "CT1Barcode.h"
#include "CTaxData_T5013.h"
#include "FormTypes.h"
#include "MyDataStream.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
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

QString pad(const QString &text, int width)
{
    return text.leftJustified(width, ' ');
}

// An SFD header from field 11 on for a statement without fiscal dates, a
// second identification number or a tax shelter number, owned at 100%:
// fields 11 to 13 zeros (8+8+9), 14 "0000", 15 eight blanks, 16 the yes/no
// code, 17 fifteen blanks, 18 to 21 their blank defaults (4+96+96+3 = 199),
// then three partners of 30 + 30 blanks, 8 zeros and a share of 6 zeros.
QString plainTail(const char *yesNo)
{
    const QString partner = QString(60, ' ') + QString(14, '0');
    return QString(25, '0') + "0000" + QString(8, ' ') + yesNo + QString(15, ' ') + QString(199, ' ') + partner
           + partner + partner;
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

    // Field 14 and a partner's share cut the scaled figure to an integer,
    // but from the decimal value the user typed: 4.35 * 100 is 434.99... in
    // binary and 0.0029 * 10000 is 28.99..., still 435 and 29.
    void percentFields_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("share");
        QTest::newRow("100") << 100.0 << "0000" << "000000";
        QTest::newRow("99.995") << 99.995 << "0000" << "000000";
        QTest::newRow("99.99") << 99.99 << "9999" << "000000";
        QTest::newRow("99.5") << 99.5 << "9950" << "000000";
        QTest::newRow("99.0") << 99.0 << "9900" << "990000";
        QTest::newRow("50.5") << 50.5 << "5050" << "505000";
        QTest::newRow("37.5") << 37.5 << "3750" << "375000";
        QTest::newRow("4.35") << 4.35 << "0435" << "043500";
        QTest::newRow("0.0029") << 0.0029 << "0000" << "000029";
        QTest::newRow("0") << 0.0 << "0000" << "000000";
    }
    void percentFields()
    {
        QFETCH(double, value);
        QFETCH(QString, percent);
        QFETCH(QString, share);
        QCOMPARE(CSfdBarcode::percentField(value), percent);
        QCOMPARE(CSfdBarcode::partnerShareField(value), share);
    }

    // A business statement of type 125 filled in every field the header
    // reads, and a commission statement of type 131 with nothing but its
    // S.I.N. Offsets from the widths: field 3 at 4, 5 at 8, 6 at 9, 7 at 15,
    // 14 at 2+2+2+2+1+6+9+30+30+6+8+8+9 = 115, 18 at 143, 22 at 342.
    void t2125Parts()
    {
        QString error;
        Family f(ReturnBuilder::build("form 1\nset sin 046454286\n"
                                      "form 125\nset professionalIndicator 1\nset industryCode 54121\n"
                                      "set businessName \"Roy Design\"\nset address \"12 Elm Street\"\n"
                                      "set businessPostalCode \"k1a 0b1\"\nset fiscalStart 2024-03-01\n"
                                      "set fiscalEnd 2024-12-31\nset partnershipId 12345\n"
                                      "set ownershipPercent 37.5\nset taxShelterId TS123\nset finalYear 1\n"
                                      "set businessNumber 123456789RT0001\nset websiteCount 2\n"
                                      "set website1 roy.example\nset internetIncomePercent 15\n"
                                      "set partnerName1 \"Ann Lee\"\nset partnerAddress1 \"1 Oak Road\"\n"
                                      "set partnerShare1 50.5\nset partnerShare2 99.5\n"
                                      "set grossSales 1000.5\nset advertising 19.99\n"
                                      "form 131\nset sin 527000145\nset professionalIndicator 1\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        IndividualTaxData &p = *f->getTaxpayer();
        auto *business = dynamic_cast<TaxData_T2125_New *>(p.GetFormData(FORM_T2125, false));
        auto *commission = dynamic_cast<TaxData_T2125_New *>(p.GetFormData(FORM_T2125_COMMISSION, false));
        QVERIFY(business && commission);

        CMemoryBlock out;
        CSfdBarcode::GenerateT2125Barcode(FORM_T2125, p, *business, out, 5);
        // The form has no S.I.N. of its own, so field 7 is the T1's; a share
        // of 99.5 is above 99.0 and gives zeros; 1000.50 is 100050 cents
        // (line 8000), 19.99 is 1999 (line 8521).
        const QString partner1 = pad("Ann Lee", 30) + pad("1 Oak Road", 30) + "00000000" + "505000";
        const QString noPartner = QString(60, ' ') + "00000000" + "000000";
        const QString expected = QStringLiteral("030503  1541210046454286") + pad("Roy Design", 30)
                                 + pad("12 Elm Street", 30) + "K1A0B1" + "20240301" + "20241231" + "123450000"
                                 + "3750" + "TS123   " + "1" + "123456789RT0001" + "2   " + pad("roy.example", 96)
                                 + QString(96, ' ') + " 15" + partner1 + noPartner + noPartner
                                 + "8000100050-85211999-EOD";
        QCOMPARE(QString::fromLatin1(out.data()), expected);
        QCOMPARE(out.data().mid(115, 4), QByteArray("3750"));

        // Type 131 is "02" whatever the professional indicator; its share of
        // 100 gives "0000"; no figures, so "-EOD" follows the header.
        CMemoryBlock second;
        CSfdBarcode::GenerateT2125Barcode(FORM_T2125_COMMISSION, p, *commission, second, 6);
        QCOMPARE(second.size(), 564 + 4);
        QCOMPARE(second.data().left(9), QByteArray("030602  1"));
        QCOMPARE(second.data().mid(15, 9), QByteArray("527000145"));
        QCOMPARE(second.data().mid(115, 4), QByteArray("0000"));
        QCOMPARE(second.data().mid(564), QByteArray("-EOD"));

        // Without the indicator a type 125 statement is a business, "02".
        business->professionalIndicator = 0;
        CMemoryBlock third;
        CSfdBarcode::GenerateT2125Barcode(FORM_T2125, p, *business, third, 7);
        QCOMPARE(third.data().left(6), QByteArray("030702"));
    }

    // The rental, farming and fishing statements: the same header family
    // with their own codes; the rental's industry code is not zero-filled,
    // the farming one has no tax shelter number (field 15 blanks), the
    // fishing one no address and, even with a postal code entered, fields 9
    // and 10 blanks.
    void otherBusinessParts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        // Fields 1 to 10, then the plain tail, then the free data: 1200 is
        // 120000 cents of line 8141, 300 is 30000 of 9371, 45.50 is 4550 of 8121.
        QTest::newRow("T776") << int(FORM_T776)
                              << QStringLiteral("030101  05311  046454286") + pad("Anne Roy", 30)
                                     + pad("4 Bay Road", 30) + "K2B1C3" + plainTail("2") + "8141120000-EOD";
        QTest::newRow("T2042") << int(FORM_T2042)
                               << QStringLiteral("030205  1111000046454286") + pad("Roy Farm", 30) + pad("RR 2", 30)
                                      + "      " + plainTail("1") + "937130000-EOD";
        QTest::newRow("T2121") << int(FORM_T2121)
                               << QStringLiteral("030304  2114100046454286") + pad("Roy Fish", 30)
                                      + QString(36, ' ') + plainTail("2") + "81214550-EOD";
    }
    void otherBusinessParts()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        QString error;
        Family f(ReturnBuilder::build("form 1\nset sin 046454286\n"
                                      "form 12\nset industryCode 5311\nset ownerName \"Anne Roy\"\n"
                                      "set propertyAddress \"4 Bay Road\"\nset propertyPostalCode \"K2B 1C3\"\n"
                                      "set grossRents 1200\n"
                                      "form 21\nset indicator 1\nset industryCode 111\nset farmName \"Roy Farm\"\n"
                                      "set address \"RR 2\"\nset finalYear 1\nset cropSales 300\n"
                                      "form 51\nset industryCode 1141\nset businessName \"Roy Fish\"\n"
                                      "set businessPostalCode \"B0J 1T0\"\n"
                                      "set fishSales 45.5\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        IndividualTaxData &p = *f->getTaxpayer();
        CTaxData_Form *form = p.GetFormData(ENUMTYPE_FORM(type), false);
        QVERIFY(form);
        CMemoryBlock out;
        if (auto *t776 = dynamic_cast<TaxData_T776New *>(form))
            CSfdBarcode::GenerateT776Barcode(p, *t776, out, 1);
        else if (auto *t2042 = dynamic_cast<TaxData_T2042New *>(form))
            CSfdBarcode::GenerateT2042Barcode(p, *t2042, out, 2);
        else if (auto *t2121 = dynamic_cast<TaxData_T2121New *>(form))
            CSfdBarcode::GenerateT2121Barcode(p, *t2121, out, 3);
        QCOMPARE(QString::fromLatin1(out.data()), expected);
    }

    // Sections of kinds 2, -1, 5 and 6 make two parts, "02" and "04",
    // numbered with the next two counter values, each its own block in the
    // archive; the fishing section's figures go nowhere.
    void t5013Parts()
    {
        QString error;
        Family f(ReturnBuilder::build("form 1\nset sin 046454286\n"
                                      "form 38\nset partnershipName \"Maple LP\"\n"
                                      "set sectionKind1 2\nset sectionKind2 -1\nset sectionKind3 5\nset sectionKind4 6\n"
                                      "set sectionIndicator1 1\nset sectionGross1 500.25\nset sectionExpenses1 100\n"
                                      "set sectionGross3 999\nset sectionGross4 80\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        IndividualTaxData &p = *f->getTaxpayer();
        auto *t5013 = dynamic_cast<CTaxData_T5013 *>(p.GetFormData(FORM_T5013, false));
        QVERIFY(t5013);
        QByteArray archiveBytes;
        int counter = 6;
        {
            MyDataStream archive(&archiveBytes, true);
            QCOMPARE(CSfdBarcode::GenerateT5013Barcode(p, *t5013, archive, counter), 2);
        }
        QCOMPARE(counter, 8);
        QCOMPARE(t5013->GetCountOfBarcodeSFDForms(), 2);

        // Field 6 zeros, 7 the T1's S.I.N., 8 the partnership, 9 and 10
        // blanks; 16 from the limited-partner answer (not set: "2").
        // 500.25 is 50025 cents of line 8299, 100 is 10000 of 9368; 80 is 8000.
        const QString head = QStringLiteral("000000046454286") + pad("Maple LP", 30) + QString(36, ' ');
        const QByteArray first = (QStringLiteral("030702  1") + head + plainTail("2") + "829950025-936810000-EOD").toLatin1();
        const QByteArray second = (QStringLiteral("030804  2") + head + plainTail("2") + "82998000-EOD").toLatin1();
        // Each block is its byte count (587 = 0x24B, 576 = 0x240) and its bytes.
        QCOMPARE(archiveBytes, QByteArray::fromHex("0000024b") + first + QByteArray::fromHex("00000240") + second);

        MyDataStream in(archiveBytes);
        CMemoryBlock block;
        QVERIFY(block.ReadFromT1BarcodeArchive(in));
        QCOMPARE(block.data(), first);
        QVERIFY(block.ReadFromT1BarcodeArchive(in));
        QCOMPARE(block.data(), second);
        QVERIFY(!block.ReadFromT1BarcodeArchive(in));
        QCOMPARE(block.size(), 0);
    }

    // The T1 header's count of statement parts (field 31, at offset 403:
    // the first 30 widths add to 405 - 2) is the number of parts the T5013
    // makes: kinds 5, 6, 6, -1 give two (fishing none, "other" one each).
    void t5013CountMatchesParts()
    {
        QString error;
        Family f(ReturnBuilder::build("form 1\nset sin 046454286\n"
                                      "form 38\nset sectionKind1 5\nset sectionKind2 6\nset sectionKind3 6\n",
                                      &error));
        QVERIFY2(f, qPrintable(error));
        IndividualTaxData &p = *f->getTaxpayer();
        auto *t5013 = dynamic_cast<CTaxData_T5013 *>(p.GetFormData(FORM_T5013, false));
        QVERIFY(t5013);
        QByteArray archiveBytes;
        MyDataStream archive(&archiveBytes, true);
        int counter = 0;
        QCOMPARE(CSfdBarcode::GenerateT5013Barcode(p, *t5013, archive, counter), 2);
        CMemoryBlock t1;
        QVERIFY(CT1Barcode::GenerateT1Barcode(p, t1, "097"));
        QCOMPARE(t1.data().mid(403, 2), QByteArray("02"));
    }

    // A block in an archive is its byte count and its bytes: "abc" is
    // 00 00 00 03 61 62 63, an empty block 00 00 00 00, "\xe9" (Latin-1)
    // 00 00 00 01 e9. A count past the end is refused and a stream in the
    // wrong direction takes nothing.
    void memoryBlockArchive()
    {
        CMemoryBlock abc, empty, accent;
        abc.append(QStringLiteral("abc"));
        accent.append(QString(QChar(0xe9)));
        QByteArray bytes;
        {
            MyDataStream out(&bytes, true);
            QVERIFY(abc.WriteToT1BarcodeArchive(out));
            QVERIFY(empty.WriteToT1BarcodeArchive(out));
            QVERIFY(accent.WriteToT1BarcodeArchive(out));
            CMemoryBlock none;
            QVERIFY(!none.ReadFromT1BarcodeArchive(out));
        }
        QCOMPARE(bytes, QByteArray::fromHex("00000003616263" "00000000" "00000001e9"));

        MyDataStream in(bytes);
        CMemoryBlock back;
        QVERIFY(!abc.WriteToT1BarcodeArchive(in));
        QVERIFY(back.ReadFromT1BarcodeArchive(in));
        QCOMPARE(back.data(), QByteArray("abc"));
        QVERIFY(back.ReadFromT1BarcodeArchive(in));
        QCOMPARE(back.size(), 0);
        QVERIFY(back.ReadFromT1BarcodeArchive(in));
        QCOMPARE(back.data(), QByteArray("\xe9"));

        MyDataStream cut(QByteArray::fromHex("0000000a616263"));
        QVERIFY(!back.ReadFromT1BarcodeArchive(cut));
        QCOMPARE(back.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNetfileBarcode)
#include "tst_netfilebarcode.moc"
