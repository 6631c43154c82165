// The T1 return XML for NETFILE and EFILE, from returns built from text
// fixtures, compared byte for byte with the golden files of tests/data/netfile
// and read back as XML.
#include <QtTest>

#include "CFamilyTaxData.h"
#include "CT1ReturnXml.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "XmlUtil.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
// Reads the raw bytes, as a text-mode read could change the line ends the comparison depends on.
// The folder comes from CORVELLA_TEST_DATA, so that variable must be set for the golden tests to
// pass.
QByteArray readGolden(const QString &name)
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/netfile/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing golden file)");
}

// A non-resident living in Ottawa, employed, never filed before.
const char *const kFirstTime = "form 1\n"
                               "set sin 046454286\nset firstName \"Anne Marie\"\nset lastName Roy\n"
                               "set dateOfBirth 1980-05-17\nset maritalStatus 5\nset returningFiler 2\n"
                               "set email \"anne&roy@example.ca\"\nset telephone \"(613) 555-0199\"\n"
                               "set language 0\nset citizenshipAnswer 1\nset electionsAnswer 2\n"
                               "set provinceOfResidence 14\nset addressLine1 \"12 Elm Street\"\nset city Ottawa\n"
                               "set mailingProvince 9\nset postalCode \"k1a 0b1\"\nset homeAddressSame 1\n"
                               "set employmentIncome 52000\nset totalIncome 52000\n";

// A returning filer re-filing, no given name, a family name with & and <,
// married to Alexandra (net income 20.50), living in the United States.
const char *const kReturning = "form 1\n"
                               "set sin 046454286\nset lastName \"O'Brien & <Sons>\"\n"
                               "set dateOfBirth 1975-01-02\nset maritalStatus 0\nset returningFiler 1\n"
                               "set amendedFlag 1\nset language 1\nset citizenshipAnswer 2\n"
                               "set provinceOfResidence 14\nset foreignAddress 1\nset addressLine1 \"5 Park Ave\"\n"
                               "set city \"New York\"\nset state NY\nset zipCode 10001\nset country usa\n"
                               "set spouseSin 527000145\nset spouseFirstName Alexandra\nset spouseNetIncome 20.50\n"
                               "set employmentIncome 1000\nset totalIncome 1000\n";

// Bankrupt in 2024, net income after it 12.50 (sent as 13) and adjusted net
// income -3.50 (sent as -4); a business statement and a principal-residence
// designation in the return.
const char *const kBankrupt = "form 1\n"
                              "set sin 046454286\nset firstName Paul\nset lastName Tremblay\n"
                              "set dateOfBirth 1970-03-04\nset maritalStatus 5\nset returningFiler 2\n"
                              "set provinceOfResidence 14\nset addressLine1 \"1 Main St\"\nset city Halifax\n"
                              "set mailingProvince 6\nset postalCode B3H1A1\n"
                              "set bankruptDate 2024-06-01\nset postBankruptNetIncome 12.50\n"
                              "set postBankruptAdjustedNetIncome -3.50\nset totalIncome 800\n"
                              "set grossBusiness 800\nset netBusiness 800\n"
                              "form 125\nset kind 0\nset grossSales 800\n"
                              "form 147\n";

// The first value is the software code, to which the writer adds a suffix: readsBack finds E123 as
// E123R. The two sets have different codes, so a golden file written with the wrong set does not
// match.
const CT1ReturnXml::Settings kNetfile{"0951", "2025-01-15"};
const CT1ReturnXml::Settings kEfile{"E123", "2025-01-20"};
} // namespace

// The golden comparison covers whole documents, while readsBack repeats chosen values in code, so
// that a golden file renewed with a wrong value still fails. The remaining slots check the
// rounding rule by itself and the refusal of a return without a T1.
class TestNetfileT1Return : public QObject
{
    Q_OBJECT
private slots:
    // The mode is 1 for EFILE and 2 for NETFILE. The first two fixtures run in both modes, so
    // their pairs of golden files show what depends on the mode alone.
    void matchesGolden_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("golden");

        QTest::newRow("NETFILE, first-time filer") << kFirstTime << 2 << "t1_netfile_first.xml";
        QTest::newRow("EFILE, first-time filer") << kFirstTime << 1 << "t1_efile_first.xml";
        QTest::newRow("EFILE, re-filed, US address, spouse") << kReturning << 1 << "t1_efile_refiled.xml";
        // NETFILE leaves the foreign address out.
        QTest::newRow("NETFILE, re-filed, US address, spouse") << kReturning << 2 << "t1_netfile_refiled.xml";
        QTest::newRow("EFILE, bankrupt") << kBankrupt << 1 << "t1_efile_bankrupt.xml";
    }

    void matchesGolden()
    {
        QFETCH(QString, fixture);
        QFETCH(int, mode);
        QFETCH(QString, golden);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        CString xml;
        // The settings must follow the mode, since the software code ends up in the compared
        // bytes.
        const auto &settings = mode == 1 ? kEfile : kNetfile;
        // The mode is an int in the table and is narrowed here for the writer; the rows hold only
        // 1 and 2, so nothing is lost.
        QCOMPARE(CT1ReturnXml::CreateElectronicFile(*f->getTaxpayer(), xml, (unsigned char)mode, settings), 0);
        const QByteArray bytes = xml.toUtf8();
        // Printed before the comparison because a failing QCOMPARE ends the slot.
        if (bytes != readGolden(golden))
            qWarning().noquote() << bytes;
        QCOMPARE(bytes, readGolden(golden));

        TiXmlDocument parsed;
        // Unlike a T1135 statement, this text is parsed as it stands, without a wrapper: it has to
        // be a complete document with one root.
        QVERIFY(parseXmlText(parsed, bytes));
        // TinyXML keeps the prefix as part of the element's name, so the expected name includes
        // it.
        QCOMPARE(QString::fromUtf8(parsed.RootElement()->Name()), QStringLiteral("t1:T1Return"));
    }

    // What the golden files show, asserted on its own: the software code's
    // suffix, the escaped family name, the bankrupt return's sections.
    void readsBack()
    {
        QString error;
        Family f(ReturnBuilder::build(kReturning, &error));
        QVERIFY2(f, qPrintable(error));
        CString xml;
        QCOMPARE(CT1ReturnXml::CreateElectronicFile(*f->getTaxpayer(), xml, 1, kEfile), 0);
        TiXmlDocument parsed;
        QVERIFY(parseXmlText(parsed, xml.toUtf8()));
        const TiXmlElement *root = parsed.RootElement();
        QCOMPARE(QString(getElementSubEleStringText(root, "comm:SoftwareID")), QStringLiteral("E123R"));
        QCOMPARE(QString(getElementSubEleStringText(root, "t1:AmendedTaxReturnIndicator")), QStringLiteral("1"));
        // FirstChildElement looks at direct children only, so the path goes down one level at a
        // time. The spouse's data is a sibling of the contact data, not a part of it.
        const TiXmlElement *name = root->FirstChildElement("t1:TaxpayerData")
                                       ->FirstChildElement("tp:TaxpayerContactData")
                                       ->FirstChildElement("comm:TaxpayerName");
        // The fixture sets no first name, and X is sent in its place.
        QCOMPARE(QString(getElementSubEleStringText(name, "comm:GivenName")), QStringLiteral("X"));
        // Parsing undoes one level of escaping, so the value must equal the fixture's plain text.
        // Escaped twice, it would read back with "&amp;" in it.
        QCOMPARE(QString(getElementSubEleStringText(name, "comm:FamilyName")), QStringLiteral("O'Brien & <Sons>"));
        const TiXmlElement *spouse =
            root->FirstChildElement("t1:TaxpayerData")->FirstChildElement("tp:TaxpayerSpouseData");
        // Alexandra is sent as its first four letters.
        QCOMPARE(QString(getElementSubEleStringText(spouse, "tp:SpouseGivenName")), QStringLiteral("Alex"));
        // Whole dollars, with the half rounded up: 20.50 becomes 21.
        QCOMPARE(QString(getElementSubEleStringText(spouse, "tp:SpouseNetIncomeAmount")), QStringLiteral("21"));

        Family b(ReturnBuilder::build(kBankrupt, &error));
        QVERIFY2(b, qPrintable(error));
        CString bxml;
        QCOMPARE(CT1ReturnXml::CreateElectronicFile(*b->getTaxpayer(), bxml, 1, kEfile), 0);
        // These checks search the text with its tags, so "13" must be the element's whole content;
        // 12.50 or 13.00 would not match.
        QVERIFY(bxml.contains(QLatin1String("<t1:PostBankruptcyNetIncomeAmount>13</t1:PostBankruptcyNetIncomeAmount>")));
        QVERIFY(bxml.contains(
            QLatin1String("<t1:PostBankruptcyAdjustedNetIncomeAmount>-4</t1:PostBankruptcyAdjustedNetIncomeAmount>")));
        // The business statement's section and its count are left out.
        QVERIFY(!bxml.contains(QLatin1String("SelectedFinancialDataRecordCount")));
        QVERIFY(!bxml.contains(QLatin1String("<sfd:SelectedFinancialData>")));
        // NETFILE never carries the bankruptcy block; the section goes in.
        CString nxml;
        // The same family is written a second time, now as NETFILE and into a string of its own,
        // so nothing from the EFILE text can satisfy or spoil the checks.
        QCOMPARE(CT1ReturnXml::CreateElectronicFile(*b->getTaxpayer(), nxml, 2, kNetfile), 0);
        QVERIFY(!nxml.contains(QLatin1String("BankruptcyData")));
        QVERIFY(!nxml.contains(QLatin1String("SelectedFinancialDataRecordCount")));
    }

    // The expected values are written with LL because the data must have exactly the column's
    // type, and QCOMPARE needs both sides to be of one type.
    void roundsBankruptcyAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qlonglong>("expected");
        // The amount is never sent as 0: a zero result becomes 1. The next row gets there by
        // rounding, 0.40 to 0 and then to 1.
        QTest::newRow("0") << 0.0 << 1LL;
        QTest::newRow("0.40") << 0.40 << 1LL;
        QTest::newRow("12.50") << 12.50 << 13LL;
        // Halves go away from zero on both sides: 12.50 gives 13, and -3.50 gives -4 rather than
        // -3.
        QTest::newRow("-3.50") << -3.50 << -4LL;
        // Plain rounding would give -1, but an amount this close to the half still counts as zero
        // and so goes as 1. At -0.60 the slack is exceeded and the result is -1.
        QTest::newRow("-0.505, within the slack") << -0.505 << 1LL;
        QTest::newRow("-0.60") << -0.60 << -1LL;
    }

    void roundsBankruptcyAmounts()
    {
        QFETCH(double, amount);
        QFETCH(qlonglong, expected);
        QCOMPARE(CT1ReturnXml::bankruptcyAmount(amount), expected);
    }

    void refusesWithoutT1()
    {
        QString error;
        Family f(ReturnBuilder::build("form 101\n", &error));
        QVERIFY2(f, qPrintable(error));
        // Confirms the premise first: a return with only form 101 has no T1. Otherwise the error
        // code below would be tested on the wrong case.
        QVERIFY(!f->getTaxpayer()->getT1());
        CString xml("kept");
        // The enumerator is cast to int because QCOMPARE takes two values of the same type. The
        // error has to come before any output, as the caller's text must stay "kept".
        QCOMPARE(CT1ReturnXml::CreateElectronicFile(*f->getTaxpayer(), xml, 2, kNetfile),
                 int(CT1ReturnXml::ERR_NO_T1));
        QCOMPARE(QString(xml), QStringLiteral("kept"));
    }
};

QTEST_GUILESS_MAIN(TestNetfileT1Return)
#include "tst_netfilet1return.moc"
