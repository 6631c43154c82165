// The Auto-fill record: reading a download into its records (every slip kind,
// the blocks, the capacities and name rules), the set-off code table, the
// HTML report against a golden file, and downloads that cannot be read.
#include "CsvUtil.h"
#include "FileUtil.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxSlip.h"
#include "TaxSlipT2202.h"
#include "TaxSlipT4.h"
#include "TaxSlipT5013.h"
#include "TaxSlipT5008.h"
#include "TaxSlipRRSPReceipt.h"
#include <QtTest>
#include <memory>
#include <set>

namespace {
// The environment variable replaces the tests/data folder of the source tree; the cradata
// subfolder is added in both cases.
QString dataPath(const QString &name)
{
    return qEnvironmentVariable("CORVELLA_TEST_DATA", QStringLiteral(CORVELLA_SOURCE_DIR "/tests/data"))
        + QStringLiteral("/cradata/") + name;
}

// A file that cannot be opened gives empty bytes, which parseXMLText later refuses with -2, so a
// missing fixture shows up as a failed read.
QByteArray readData(const QString &name)
{
    QFile f(dataPath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record read from an item's XML text; the test fails when it cannot be.
std::unique_ptr<TDDTaxDataOnePerson> readItem(const QByteArray &xml, int expected = 0)
{
    auto rec = std::make_unique<TDDTaxDataOnePerson>(2024);
    CString message;
    const int rc = rec->parseXMLText(xml.toStdString(), message);
    if (rc != expected)
        qWarning() << "parseXMLText gave" << rc << message;
    return rec;
}

// Wraps a body in an item with the identifier "abc". The identifier is needed, since an item
// without one is refused with -1 and none of its blocks are read.
QByteArray item(const QByteArray &body)
{
    return "<ns2:IndividualIncomeTaxDataItem xmlns:ns2=\"urn:x\">"
           "<IndividualTaxpayerIdentifier>abc</IndividualTaxpayerIdentifier>"
        + body + "</ns2:IndividualIncomeTaxDataItem>";
}

// Joins n copies of a piece, mainly to build lists longer than a record can hold. With n of 0 the
// result is empty.
QByteArray repeat(const QByteArray &piece, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}
} // namespace

class TestTddRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixtureReadsEveryKind();
    void fixtureBlocks();
    void reportMatchesGolden();
    void setOffCodeTable();
    void capacities_data();
    void capacities();
    void slipNames_data();
    void slipNames();
    void missingIdentifierReadsNothing();
    void runsAndAttributes();
    void slipReadingRules();
    void malformedDownload_data();
    void malformedDownload();
};

// Checks the slips by position. A position is not the type number, as the numbers have gaps:
// m_slips[10] is type 13, m_slips[13] is type 19 and m_slips[18] is type 25. A slip added to the
// fixture moves the positions after it.
void TestTddRecords::fixtureReadsEveryKind()
{
    const auto rec = readItem(readData(QStringLiteral("afr_item.xml")));
    // The fixture holds the twenty kinds in this order, and one T4PS slip
    // (no kind of its own) between the T1204 and the T2202.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 17, 18, 19, 20, 21, 22, 23, 25, 26};
    QCOMPARE(rec->m_slipCount, 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(rec->m_slips[i]->getSlipType(), expected[i]);
    // The place after the last record is null, so the T4PS slip took no place and left no empty
    // record behind.
    QVERIFY(rec->m_slips[20] == nullptr);

    // The cast proves that the object has the class that belongs to its type number; a wrong class
    // gives null and stops the test at the next line.
    const auto *t4 = dynamic_cast<const TaxSlipT4 *>(rec->m_slips[0]);
    QVERIFY(t4);
    QCOMPARE(t4->m_taxYear, std::string("2024"));
    QCOMPARE(t4->m_versionDescription, std::string("Original"));
    // The entities of the XML text are decoded on reading, so the record holds plain characters.
    // They are escaped again only in the report.
    QCOMPARE(t4->m_employerName, std::string("Smith & Sons <Ltd> Ltée"));
    QCOMPARE(t4->m_province, std::string("ON"));
    // The three exempt codes share box number 28, so the box map can keep only one of them. Each
    // has its own field for that reason, and the fields are the place to read them.
    QCOMPARE(t4->m_cppQppExempt, std::string("0"));
    QCOMPARE(t4->m_eiExempt, std::string("1"));
    QCOMPARE(t4->m_ppipExempt, std::string("0"));
    // Box 28 keeps the last of its three elements; box 30 had no text.
    QCOMPARE(t4->m_boxValues.at("28"), CString("0"));
    // An element without text makes no entry at all. Code that reads the map directly must expect
    // a missing key, since at() throws on one.
    QVERIFY(t4->m_boxValues.count("30") == 0);
    // The accessor trims the value, while the map keeps the text as downloaded, spaces included.
    QCOMPARE(t4->getNumberedBoxStrValue("18"), std::string("12.50"));
    QCOMPARE(t4->m_boxValues.at("18"), CString(" 12.50 "));
    QCOMPARE(t4->getNumberedBoxValue("16A"), 188.0);
    QCOMPARE(t4->getNumberedBoxValue("17"), 0.0);

    const auto *t5013 = dynamic_cast<const TaxSlipT5013 *>(rec->m_slips[10]);
    QVERIFY(t5013);
    // On a T5013 the name goes to the payer field and the issuer field stays empty; the T5008
    // below uses the issuer field.
    QCOMPARE(t5013->m_payerName, std::string("Oak Partners LP"));
    QVERIFY(t5013->m_issuerName.empty());

    const auto *t5008 = dynamic_cast<const TaxSlipT5008 *>(rec->m_slips[13]);
    QVERIFY(t5008);
    QCOMPARE(t5008->m_issuerName, std::string("Discount Brokerage"));
    QCOMPARE(t5008->ownBox("21"), std::string("5200.00"));

    const auto *receipt = dynamic_cast<const TaxSlipRRSPReceipt *>(rec->m_slips[14]);
    QVERIFY(receipt);
    QCOMPARE(receipt->m_contractNumber, std::string("C-778"));
    QCOMPARE(receipt->m_rrspNumber, std::string("R-12345"));
    QCOMPARE(receipt->m_currentYearContribution, std::string("4000.00"));

    const auto *t2202 = dynamic_cast<const TaxSlipT2202 *>(rec->m_slips[18]);
    QVERIFY(t2202);
    QCOMPARE(t2202->m_sessionCount, 2);
    QCOMPARE(t2202->m_issuerName, std::string("Université Laval"));
    // Session arrays count from 0, so index 1 is the second of the two sessions.
    QCOMPARE(t2202->m_eligibleFees[1], std::string("3200.50"));
    QCOMPARE(rec->m_slipsRemark, std::string("Slips of 2024 & later may be <incomplete>"));
}

// Checks the Summary, Client and CarryOver blocks of the same fixture. Amounts and dates are kept
// as texts; the lookups by year turn them into numbers.
void TestTddRecords::fixtureBlocks()
{
    const auto rec = readItem(readData(QStringLiteral("afr_item.xml")));
    const _SummaryStruct &s = rec->m_summary;
    // 64 characters is the length of a SHA-256 in hex, the form in which a download names the
    // person.
    QCOMPARE(rec->m_identifier.size(), size_t(64));
    QCOMPARE(s.disabilityCode, std::string("1"));
    QCOMPARE(s.unfiledYearCount, 2);
    // A year whose amounts are all zero or missing still counts as an entry. So the count is 2
    // although isEmpty() holds for the second, and code that shows the history has to ask
    // isEmpty() itself.
    QCOMPARE(s.rrspHistoryCount, 2);
    QVERIFY(!s.rrspHistory[0].isEmpty());
    QVERIFY(s.rrspHistory[1].isEmpty()); // "0.00", "0.00" and four missing amounts
    QCOMPARE(s.fhsa.present, 1);
    QCOMPARE(s.hbpRequiredRepaymentCount, 2);
    QCOMPARE(s.hbpUpdateDate, std::string("2024-02-01"));
    QCOMPARE(s.getHBPRequiredRepaymentForYear("2024"), 1100.0);
    // A year with no entry gives 0.0, the same as a repayment of zero; the caller cannot tell the
    // two apart.
    QCOMPARE(s.getHBPRequiredRepaymentForYear("2025"), 0.0);
    QCOMPARE(s.getLLPRequiredRepaymentForYear("2024"), 250.0);
    QCOMPARE(s.rrspUpdateDate, std::string("2024-05-15"));
    QVERIFY(s.uncashedCheque && s.gstHstReturnOutstanding && s.foreignPropertyDeclared);
    QVERIFY(!s.manageOnlineMail && !s.returnedMail);

    const StructClientInfo &c = rec->m_client;
    QVERIFY(c.nonResidentSourceDeduction);
    QVERIFY(!c.bankrupt);
    QCOMPARE(c.reassessmentCount, 1);
    QCOMPARE(c.reassessments[0].reassessmentDate, std::string("2023-11-20"));
    QVERIFY(c.reassessmentInProgress);
    QCOMPARE(c.reassessmentYearCount, 1);
    QCOMPARE(c.setoffCount, 3);
    // The telephone is the text that the set-off code table gives for PFRA, with its padding
    // spaces kept. The third set-off has none and gets an empty text rather than being dropped.
    QCOMPARE(c.setoffs[0].telephone, std::string("Toll-Free       800-282-6249 Ext        "));
    QVERIFY(c.setoffs[2].telephone.empty());

    const StructCarryOver &co = rec->m_carryOver;
    QCOMPARE(co.nonCapitalLossCount, 1);
    QCOMPARE(co.capitalGainLossCount, 1);
    QCOMPARE(co.capitalGainDeductionCount, 1);
    QCOMPARE(co.fedTuitionCount, 2);
    QCOMPARE(co.provTuitionCount, 1);
    // Federal and provincial amounts are separate lists, so the same year gives 4200.0 in one and
    // 3900.0 in the other.
    QCOMPARE(co.getFedTuitionForTaxYear("2023"), 4200.0);
    QCOMPARE(co.getProvTuitionForTaxYear("2023"), 3900.0);
    QCOMPARE(co.getProvTuitionForTaxYear("2022"), 0.0);
    QCOMPARE(co.businessInvestmentLossCount, 2);
    // An entry without a tax year is kept with its amount, so an empty year is a valid state for
    // readers of this list.
    QVERIFY(co.businessInvestmentLosses[1]->taxYear.empty());
    QCOMPARE(co.businessInvestmentLosses[1]->amount, std::string("75.00"));
}

void TestTddRecords::reportMatchesGolden()
{
    const auto rec = readItem(readData(QStringLiteral("afr_item.xml")));
    // The string starts with other text to show that toHtml() replaces the content; if it
    // appended, the comparison with the golden file would fail.
    CString html = QStringLiteral("former content");
    // The SIN and the update time are passed in as texts, so the report does not depend on the
    // clock and can be compared byte for byte.
    QCOMPARE(rec->toHtml(html, "046 454 286", "2025-02-10 09:30:00"), 0);
    const QByteArray actual = html.toUtf8();
    const QByteArray golden = readData(QStringLiteral("afr_item.html"));
    // The report is written out before the comparison, because a failed QCOMPARE leaves the
    // function. After a wanted change of the report, this file can be compared with the golden
    // one.
    if (actual != golden) {
        QFile out(QDir::temp().filePath(QStringLiteral("afr_item.actual.html")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
        qWarning() << "report written to" << out.fileName();
    }
    QCOMPARE(actual, golden);
    // Downloaded texts are escaped: the employer name and the remark hold
    // markup characters.
    QVERIFY(!actual.contains("<Ltd>"));
    QVERIFY(actual.contains("Smith &amp; Sons &lt;Ltd&gt; Ltée"));
    QVERIFY(actual.contains("remarked as Slips of 2024 &amp; later may be &lt;incomplete&gt;"));
}

// Checks the table file itself first and then the lookup built on it. Cell 1 of a row is the code
// and cell 10 the telephone.
void TestTddRecords::setOffCodeTable()
{
    std::vector<std::vector<std::string>> rows;
    QVERIFY(loadFileToString(TDDTaxDataOnePerson::m_strSetOffCodeFilePath).size() > 0);
    ParseCSV(loadFileToString(TDDTaxDataOnePerson::m_strSetOffCodeFilePath), rows);
    // A header and 325 rows of 11 cells holding 277 codes.
    QCOMPARE(rows.size(), size_t(326));
    std::map<std::string, int> counts;
    for (size_t i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows[i].size(), size_t(11));
        ++counts[rows[i][1]];
    }
    QCOMPARE(counts.size(), size_t(277));
    // These eight codes take 2 + 8 + 2 + 17 + 2 + 17 + 4 + 4 = 56 rows. The other 269 rows have
    // one code each, which gives 269 + 8 = 277 codes in 325 rows.
    const std::map<std::string, int> dups = {{"ABFE", 2}, {"ABSL", 8}, {"NLIS", 2}, {"ONCR", 17},
                                             {"ONLT", 2}, {"ONSA", 17}, {"PSED", 4}, {"RCIS", 4}};
    for (const auto &c : counts)
        QCOMPARE(c.second, dups.count(c.first) ? dups.at(c.first) : 1);

    QCOMPARE(TDDTaxDataOnePerson::GetPhoneForSetOffCode("PFRA"),
             std::string("Toll-Free       800-282-6249 Ext        "));
    // ONSA: the first of its 17 rows wins over the later ones.
    std::string firstOnsa;
    // Starts at 1 to pass over the header and stops as soon as a telephone is found for the code.
    for (size_t i = 1; i < rows.size() && firstOnsa.empty(); ++i)
        if (rows[i][1] == "ONSA")
            firstOnsa = rows[i][10];
    QVERIFY(!firstOnsa.empty());
    QCOMPARE(TDDTaxDataOnePerson::GetPhoneForSetOffCode("ONSA"), firstOnsa);
    // The lookup is case-sensitive, and an unknown code gives an empty text, not an error.
    QCOMPARE(TDDTaxDataOnePerson::GetPhoneForSetOffCode("onsa"), std::string());
    QCOMPARE(TDDTaxDataOnePerson::GetPhoneForSetOffCode("ZZZZ"), std::string());
    // Checked after the two failed lookups on purpose: a lookup that inserted its missing key
    // would have raised the size to 279.
    QCOMPARE(TDDTaxDataOnePerson::m_SetOffCodeMap.size(), size_t(277));
}

// Each row goes over one capacity, by one entry or, for slips, by two. The expected count is the
// capacity, so a changed array size needs a changed row here.
void TestTddRecords::capacities_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("expected");
    QTest::newRow("41 set-offs give 40")
        << ("<Client><RefundSetOffs>" + repeat("<RefundSetoff><RefundSetoffProgramCode>PFRA</RefundSetoffProgramCode>"
                                               "</RefundSetoff>", 41) + "</RefundSetOffs></Client>")
        << "setoffs" << 40;
    QTest::newRow("101 RRSP years give 100")
        << ("<Summary><RRSPContributionHistory>" + repeat("<RRSPContribution><TaxYear>2020</TaxYear></RRSPContribution>", 101)
            + "</RRSPContributionHistory></Summary>")
        << "rrsp" << 100;
    QTest::newRow("11 HBP repayments give 10")
        << ("<Summary><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
            + repeat("<RequiredRepayment year=\"2024\">1</RequiredRepayment>", 11)
            + "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>")
        << "hbp" << 10;
    // The records are named A here, so this list is read by the position of its children and not
    // by their names.
    QTest::newRow("21 federal tuition records give 20")
        << ("<CarryOver><FederalTuitionEducationTextBookAmounts>"
            + repeat("<A><TaxYear>2020</TaxYear><CarryForwardAvailableAmount>1</CarryForwardAvailableAmount></A>", 21)
            + "</FederalTuitionEducationTextBookAmounts></CarryOver>")
        << "fedtuition" << 20;
    QTest::newRow("2050 slips give 2048")
        << ("<Slips>" + repeat("<T4Slip><EmploymentIncomeAmount boxNumber=\"14\">1</EmploymentIncomeAmount></T4Slip>", 2050)
            + "</Slips>")
        << "slips" << 2048;
}

void TestTddRecords::capacities()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, what);
    QFETCH(int, expected);
    const auto rec = readItem(item(body));
    // Collects the five counts and picks one by the row's name. A misspelt name makes at() throw
    // instead of passing unnoticed.
    const std::map<QString, int> got = {{"setoffs", rec->m_client.setoffCount},
                                        {"rrsp", rec->m_summary.rrspHistoryCount},
                                        {"hbp", rec->m_summary.hbpRequiredRepaymentCount},
                                        {"fedtuition", rec->m_carryOver.fedTuitionCount},
                                        {"slips", rec->m_slipCount}};
    QCOMPARE(got.at(what), expected);
}

// Each row gives an element name and the type number it must lead to. The name has to match as a
// whole, apart from case and one prefix: T4PSSlip begins like a T4 but is not taken for one.
void TestTddRecords::slipNames_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("type"); // 0: no record
    QTest::newRow("T4Slip") << QByteArray("T4Slip") << 1;
    QTest::newRow("other case") << QByteArray("t4SLIP") << 1;
    QTest::newRow("prefixed") << QByteArray("ns2:T4Slip") << 1;
    QTest::newRow("T4PS has no kind") << QByteArray("T4PSSlip") << 0;
    // Only the first prefix is removed, which leaves b:T4Slip, and that is no known name.
    QTest::newRow("prefix only once") << QByteArray("a:b:T4Slip") << 0;
    QTest::newRow("receipt") << QByteArray("x:rrspcontributionreceiptslip") << 20;
    QTest::newRow("Manitoba") << QByteArray("ManitobaRentAssistSlip") << 21;
}

void TestTddRecords::slipNames()
{
    QFETCH(QByteArray, element);
    QFETCH(int, type);
    TDDTaxDataOnePerson rec(2024);
    TiXmlDocument doc;
    // The prefixes used by the rows are declared on the outer element. The slip itself is empty,
    // so only its name can decide the kind.
    const QByteArray xml = "<Slips xmlns:ns2=\"urn:x\" xmlns:x=\"urn:y\" xmlns:a=\"urn:z\"><" + element + "/></Slips>";
    QVERIFY(parseXmlText(doc, xml));
    // The return value is the number of records made, so an unknown name gives 0 and is passed
    // over without an error.
    QCOMPARE(rec.parseXMLDataForSlips(doc.RootElement()), type ? 1 : 0);
    if (type)
        QCOMPARE(rec.m_slips[0]->getSlipType(), type);
}

// The item has a summary amount, a slips remark and a T4 that could all be read. They must stay
// unread, since without the identifier the data could not be assigned to a person.
void TestTddRecords::missingIdentifierReadsNothing()
{
    const QByteArray xml = "<Item><Summary><InstalmentAmount>5</InstalmentAmount></Summary>"
                           "<Slips remark=\"r\"><T4Slip><TaxYear>2024</TaxYear></T4Slip></Slips></Item>";
    TDDTaxDataOnePerson rec(2024);
    TiXmlDocument doc;
    QVERIFY(parseXmlText(doc, xml));
    QCOMPARE(rec.parseXMLData(doc.RootElement()), -1);
    QVERIFY(rec.m_summary.instalment.empty());
    QCOMPARE(rec.m_slipCount, 0);
    QVERIFY(rec.m_slipsRemark.empty());

    // Only an identifier: read, every count 0, the FHSA block absent.
    const auto bare = readItem(item(QByteArray()));
    QCOMPARE(bare->m_identifier, std::string("abc"));
    // No count is negative, so a sum of 0 means that each of them is 0.
    QCOMPARE(bare->m_summary.unfiledYearCount + bare->m_summary.rrspHistoryCount + bare->m_slipCount, 0);
    QCOMPARE(bare->m_summary.fhsa.present, 0);
    CString html;
    bare->toHtml(html, "1", "2");
    // The smallest report: the line with SIN and update time and the headings for Summary and
    // CarryOver remain, while the slips add nothing.
    QCOMPARE(html, CString("<body>\n<h3>SIN: 1, update time: 2</h3><br>\n<h3>Summary</h3><ul></ul></h3><br>\n"
                           "<h3>CarryOver Amounts</h3><br><br><br>\n</body>\n"));
}

// Checks how lists of like elements are read. The Other element before the first TaxYear is passed
// over, but the Note after it counts as a year, which gives 2020 and 2019 and a count of 2.
void TestTddRecords::runsAndAttributes()
{
    // A run goes on through whatever siblings follow its first element.
    const auto rec = readItem(item("<Summary><UnfiledReturn><Other>x</Other><TaxYear>2020</TaxYear><Note>2019</Note>"
                                   "</UnfiledReturn><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
                                   "<RequiredRepayment year=\"2024\">10</RequiredRepayment>"
                                   "<RequiredRepayment year=\"2024\">20</RequiredRepayment>"
                                   "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>"));
    QCOMPARE(rec->m_summary.unfiledYearCount, 2);
    QCOMPARE(rec->m_summary.unfiledYears[0], std::string("2020"));
    QCOMPARE(rec->m_summary.unfiledYears[1], std::string("2019"));
    // Two entries of one year: the first counts.
    QCOMPARE(rec->m_summary.getHBPRequiredRepaymentForYear("2024"), 10.0);
    // The RRSP block is absent, so its texts stay empty; the HBP texts are
    // read (empty) anyway.
    QVERIFY(rec->m_summary.rrspUpdateDate.empty());
    QVERIFY(rec->m_summary.hbpRepayableBalance.empty());
}

void TestTddRecords::slipReadingRules()
{
    // One small item sets up several rules at once: box 14 given twice, a later element whose name
    // ends in TaxYear, a box 28 element without text before one with text, five tuition sessions,
    // and a slip with no content.
    const auto rec = readItem(item(
        "<Slips>"
        "<T4Slip><TaxYear>2023</TaxYear><EmployerName>E</EmployerName>"
        "<A boxNumber=\"14\">100.00</A><A boxNumber=\"14\">200.00</A><B boxNumber=\"104\">1</B>"
        "<C boxNumber=\"17A\">3</C><D boxNumber=\"16A\">2</D><RevisedTaxYear>2024</RevisedTaxYear>"
        "<E boxNumber=\"28\" /><CPPQPPExemptCode boxNumber=\"28\">1</CPPQPPExemptCode></T4Slip>"
        "<T2202Slip><TuitionSessionPeriods>"
        + repeat("<TuitionSessionPeriod><FromPeriod>2024-01</FromPeriod><FullTimeMonthCount>1</FullTimeMonthCount>"
                 "</TuitionSessionPeriod>", 5)
        + "</TuitionSessionPeriods></T2202Slip>"
          "<RRSPContributionReceiptSlip><RRSPContractNumber>K</RRSPContractNumber><RRSPNumber>N</RRSPNumber>"
          "</RRSPContributionReceiptSlip>"
          "<RC62Slip/></Slips>"));
    QCOMPARE(rec->m_slipCount, 4);
    const TaxSlip *t4 = rec->m_slips[0];
    QCOMPARE(t4->m_taxYear, std::string("2024")); // the last element ending "TaxYear"
    // A repeated box is overwritten, not added up: 100.00 and then 200.00 gives 200.
    QCOMPARE(t4->getNumberedBoxValue("14"), 200.0);
    CString html;
    // toHtml() is not a const method, so the cast is needed to call it through the const pointer.
    const_cast<TaxSlip *>(t4)->toHtml(html, 1);
    // Box 28 codes of "0" show no line; "1" does.
    QCOMPARE(html, CString("Employer: E<br>\nBox 28 - CPP/QPP exempt: 1<br>\n"));
    html.clear();
    // The return value counts the stored boxes, not the lines written: five boxes are held, but
    // only 14, 16A and 17A appear. Keys are texts, so "104" sorts before "14".
    QCOMPARE(t4->toHtmlDefault(html), 5); // 104, 14, 16A, 17A, 28
    // Box order is the text order; box 104 has no label and is not shown.
    QCOMPARE(html, CString("Box 14 - Employment income: 200.00<br>\nBox 16A - 2nd CPP Contribution: 2<br>\n"
                           "Box 17A - 2nd QPP Contribution: 3<br>\n"));

    const auto *t2202 = dynamic_cast<const TaxSlipT2202 *>(rec->m_slips[1]);
    QVERIFY(t2202);
    // The item has five sessions and the record holds four; the fifth is dropped without an error.
    QCOMPARE(t2202->m_sessionCount, 4);
    html.clear();
    const_cast<TaxSlipT2202 *>(t2202)->toHtml(html, 2);
    // The report numbers sessions from 1, so the last one shown is 4.
    QVERIFY(html.contains("Session: 4<br>\n"));
    QVERIFY(!html.contains("Session: 5"));

    const auto *receipt = dynamic_cast<const TaxSlipRRSPReceipt *>(rec->m_slips[2]);
    // Both element names begin with RRSP and end in Number, so each value is checked to be in its
    // own field.
    QCOMPARE(receipt->m_contractNumber, std::string("K"));
    QCOMPARE(receipt->m_rrspNumber, std::string("N"));
    // An empty slip element gives a record with its labels only.
    QVERIFY(rec->m_slips[3]->m_boxValues.empty());
    // The labels come with the kind of slip and not from the download, so they are there even when
    // no box was read.
    QCOMPARE(rec->m_slips[3]->m_boxLabels.size(), size_t(2));
}

// Two kinds of failure are kept apart: -2 for a text that cannot be read as XML, and -1 for
// well-formed XML in which no identifier is found.
void TestTddRecords::malformedDownload_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("rc");
    QTest::newRow("empty") << QByteArray() << -2;
    QTest::newRow("not XML") << QByteArray("HTTP/1.1 502 Bad Gateway") << -2;
    // The first 4000 bytes break off inside the item, as a lost connection would, so the outer
    // element is never closed.
    QTest::newRow("cut short") << readData(QStringLiteral("afr_item.xml")).left(4000) << -2;
    // The length is given because the first byte is zero. Without it the array would end there and
    // the row would only repeat the empty one.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << -2;
    // The identifier in front of the error is intact, yet nothing of it is kept: the text has to
    // be well-formed as a whole before any of it is stored.
    QTest::newRow("unclosed slip") << item("<Slips><T4Slip><A boxNumber=\"14\">1</Slips>") << -2;
    QTest::newRow("no identifier") << QByteArray("<Fault><faultstring>Server error</faultstring></Fault>") << -1;
}

// After a failed read the record must look like a new one, with no identifier and every checked
// count at 0, and the message must say something for both return codes.
void TestTddRecords::malformedDownload()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, rc);
    TDDTaxDataOnePerson rec(2024);
    CString message;
    QCOMPARE(rec.parseXMLText(xml.toStdString(), message), rc);
    QVERIFY(!message.isEmpty());
    QVERIFY(rec.m_identifier.empty());
    QCOMPARE(rec.m_slipCount, 0);
    QCOMPARE(rec.m_summary.rrspHistoryCount + rec.m_client.setoffCount + rec.m_carryOver.fedTuitionCount, 0);
    CString html;
    // A record that failed to read can still be reported. Null for the SIN and the update time is
    // accepted and written as empty text.
    QCOMPARE(rec.toHtml(html, nullptr, nullptr), 0);
    QVERIFY(html.startsWith("<body>\n<h3>SIN: , update time: </h3>"));
}

// These tests only read files and build texts, so the application object without a GUI is enough
// and no display is needed.
QTEST_GUILESS_MAIN(TestTddRecords)
#include "tst_tddrecords.moc"
