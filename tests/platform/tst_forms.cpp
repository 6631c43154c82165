/*
 * Checks the form data classes directly, with no page or window involved. One table-driven test
 * takes each listed type number through the factory, a test fill, and a write and read in memory.
 * The other tests set fields by hand, calculate, and compare the results with figures worked out
 * beside them. Every test builds its own form objects, so no form state passes from one to the
 * next and they do not depend on their order. Adding a type number to the table covers its record
 * only; the arithmetic of a statement needs rows of its own.
 */
#include <QtTest>
#include <set>
#include <string>
#include "CFormFactory.h"
#include "CTaxData_T5013.h"
#include "MyDataStream.h"
#include "TaxData_T1135New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T776New.h"

namespace {
// Writes the form into a new byte array and returns it. The first two arguments to Serialize match
// those in readBack, so a record is read back on the same terms as it was written; change them in
// both places together.
QByteArray record(CTaxData_Form &f)
{
    QByteArray b;
    MyDataStream ar(&b, true);
    f.Serialize(66098, CString(), ar);
    return b;
}

// Reads a record into f and passes on the verdict of Serialize, which the cut-record check depends
// on. The stream takes a pointer to a modifiable array, so it gets a copy and the caller's bytes
// can be used again for a later comparison.
bool readBack(CTaxData_Form &f, const QByteArray &bytes)
{
    QByteArray copy = bytes;
    MyDataStream ar(&copy, false);
    return f.Serialize(66098, CString(), ar);
}

// The form types whose classes this suite covers: every statement, SFD form and
// the other federal and auxiliary forms (the T1, its summary, the schedules, the
// slips and the wizard records are covered beside their own classes).
const int kTypes[] = {2,   5,   12,  13,  14,  15,  17,  18,  20,  21,  23,  28,  29,  30,  31,  32,  35,
                      37,  38,  39,  40,  49,  51,  52,  53,  55,  57,  59,  89,  92,  96,  97,  101, 102,
                      103, 105, 107, 113, 116, 117, 118, 124, 125, 131, 136, 137, 138, 145, 147, 149, 151,
                      156, 157, 160, 166, 171, 173, 174, 179, 181, 184, 185, 186, 193, 198, 199, 207, 209,
                      212, 213};
} // namespace

// The slots come in pairs: QtTest calls the one ending in _data first to fill a table, then runs
// its partner once for each row. A slot without such a partner runs once.
class tst_forms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordRoundTrip_data();
    void recordRoundTrip();
    void rentalStatement_data();
    void rentalStatement();
    void businessStatement_data();
    void businessStatement();
    void farmingStatement_data();
    void farmingStatement();
    void sharedCopyKeepsOwner();
    void partnershipSections();
    void businessIncomeByJurisdiction();
    void t1135PartsEscapeValues();
};

// Makes one row for each type number, named for instance "type 125", so a failure names the form
// at fault and the remaining types still run.
void tst_forms::recordRoundTrip_data()
{
    QTest::addColumn<int>("type");
    for (int t : kTypes)
        QTest::addRow("type %d", t) << t;
}

// Uses separate objects of one type: src is filled and written, fresh stays as the factory made
// it, and dst receives the record. Comparing src with fresh shows that the fill did something,
// without which the round trip would prove very little.
void tst_forms::recordRoundTrip()
{
    QFETCH(int, type);
    std::unique_ptr<CTaxData_Form> src(CFormFactory::AllocFedFormData(type));
    std::unique_ptr<CTaxData_Form> fresh(CFormFactory::AllocFedFormData(type));
    std::unique_ptr<CTaxData_Form> dst(CFormFactory::AllocFedFormData(type));
    // The factory's results are pointers, so this check has to come before anything below
    // dereferences them.
    QVERIFY(src && fresh && dst);
    // Catches a factory entry that hands out the class of a different type number.
    QCOMPARE(int(src->getType()), type);

    // Role names are the registry keys: each must name one field only.
    std::set<std::string> roles;
    // A set's insert reports false in its second part when the name is already there, so the first
    // repeated role fails the test and is named in the message.
    for (const FieldDecl &d : src->fieldDecls())
        QVERIFY2(roles.insert(d.name).second, d.name);

    // A form that declares no fields cannot differ from a new one, so the comparison below is
    // limited to forms with at least one.
    src->FillTestValues();
    if (src->fieldCount() > 0)
        QVERIFY2(src->IsDifferent(fresh.get()), "the test fill left the form as new");

    const QByteArray first = record(*src);
    QVERIFY(readBack(*dst, first));
    QVERIFY(!dst->IsDifferent(src.get()));
    // Writing dst again and comparing bytes goes beyond IsDifferent: it would also show a value
    // that is stored in the record but left out of that comparison.
    QCOMPARE(record(*dst), first);

    // A cut record is refused, not half-read as a success.
    if (first.size() > 8) {
        // Records of 8 bytes or fewer are not cut. A new object takes the shortened bytes, so what
        // it holds afterwards has no effect on the objects compared above.
        std::unique_ptr<CTaxData_Form> cut(CFormFactory::AllocFedFormData(type));
        // With only the last 3 bytes gone, nearly all of the record can still be read. Serialize
        // must therefore report a shortage met at the very end, not just one at the start.
        QVERIFY(!readBack(*cut, first.left(first.size() - 3)));
    }
}

// Figures worked by hand: gross = rents + other; net before adjustments =
// gross - (expenses - personal part); share = that x percent; the allowance
// claimed is held between 0 and the share (no rental loss from it).
void tst_forms::rentalStatement_data()
{
    // The first six columns are inputs and the last four are expected results. Each row must give
    // its values in this order, and the test fetches them by these names. The netBefore column is
    // the whole property's figure: the co-owned row has -4000 there but -2000 as its net.
    QTest::addColumn<double>("rents");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("personal");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("cca");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("netBefore");
    QTest::addColumn<double>("ccaAllowed");
    QTest::addColumn<double>("net");
    // 24000 - 9000 = 15000; 15000 - 2000 = 13000
    QTest::newRow("profit") << 24000.0 << 0.0 << 9000.0 << 0.0 << 100.0 << 2000.0 << 24000.0 << 15000.0 << 2000.0 << 13000.0;
    // 10000 + 500 - 9500 = 1000; a claim of 2500 is held to 1000
    QTest::newRow("allowance held to the income") << 10000.0 << 500.0 << 9500.0 << 0.0 << 100.0 << 2500.0 << 10500.0 << 1000.0 << 1000.0 << 0.0;
    // 12000 - 16000 = -4000; half is -2000; no allowance on a loss
    QTest::newRow("co-owned loss") << 12000.0 << 0.0 << 16000.0 << 0.0 << 50.0 << 1000.0 << 12000.0 << -4000.0 << 0.0 << -2000.0;
    // 20000 - (10000 - 2000) = 12000
    QTest::newRow("personal part") << 20000.0 << 0.0 << 10000.0 << 2000.0 << 100.0 << 0.0 << 20000.0 << 12000.0 << 0.0 << 12000.0;
}

// Puts the whole expense figure into one field, so the expected results depend on the total and
// not on how expenses are split among categories.
void tst_forms::rentalStatement()
{
    QFETCH(double, rents); QFETCH(double, other); QFETCH(double, expenses); QFETCH(double, personal);
    QFETCH(double, percent); QFETCH(double, cca);
    TaxData_T776New f;
    f.grossRents = rents;
    f.otherIncome = other;
    f.propertyTaxes = expenses;
    f.personalPortion = personal;
    f.ownershipPercent = percent;
    f.ccaClaim = cca;
    // The result fields are filled by this call, so every input has to be set before it and every
    // comparison has to follow it.
    QVERIFY(f.Calculate01());
    QTEST(f.grossIncome.value(), "gross");
    QTEST(f.netBeforeAdjustments.value(), "netBefore");
    QTEST(f.ccaAllowed.value(), "ccaAllowed");
    QTEST(f.netIncome.value(), "net");
    // QTEST looks up its expected column by itself, but the comparison below needs the figure as a
    // variable.
    QFETCH(double, net);
    // The net is also kept as a loss part and a gain part. They must add up to the net whichever
    // sign it has, for example to -2000 in the co-owned row.
    QCOMPARE(f.netLossPart.value() + f.netGainPart.value(), net);
    // The form counts as shared when the owner holds less than 100 percent, which is true only of
    // the 50 percent row.
    QCOMPARE(f.HasSharedComponent(), percent < 100.0);
}

// gross = sales + other; cost of goods = opening + purchases - closing;
// net before adjustments = gross - cost of goods - expenses - allowance;
// share = that x percent; home expenses held between 0 and the share.
void tst_forms::businessStatement_data()
{
    // Ten inputs come first, then five expected results. Unlike the rental rows, the allowance is
    // already inside netBefore: 87000 - 20000 - 15000 - 2000 = 50000. The kind column decides
    // where the net goes: 0 sends it to netBusiness and 1 to netProfessional, and the other one
    // stays at 0.
    QTest::addColumn<double>("sales");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("purchases");
    QTest::addColumn<double>("closing");
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("cca");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("home");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("netBefore");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("netBusiness");
    QTest::addColumn<double>("netProfessional");
    // 87000 - 20000 - 17000 = 50000; 50000 - 1500 = 48500
    QTest::newRow("business") << 86000.0 << 1000.0 << 4000.0 << 21000.0 << 5000.0 << 15000.0 << 2000.0 << 100.0 << 1500.0 << 0
                              << 87000.0 << 50000.0 << 48500.0 << 48500.0 << 0.0;
    // 50000 - 10000 = 40000; 60% = 24000
    QTest::newRow("professional partner") << 50000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 10000.0 << 0.0 << 60.0 << 0.0 << 1
                                          << 50000.0 << 40000.0 << 24000.0 << 0.0 << 24000.0;
    // 20000 - 19500 = 500; home expenses of 2000 held to 500
    QTest::newRow("home expenses held") << 20000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 19000.0 << 500.0 << 100.0 << 2000.0 << 0
                                        << 20000.0 << 500.0 << 0.0 << 0.0 << 0.0;
    // 10000 - 14000 = -4000; no home expenses on a loss
    QTest::newRow("loss") << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 14000.0 << 0.0 << 100.0 << 800.0 << 0
                          << 10000.0 << -4000.0 << -4000.0 << -4000.0 << 0.0;
}

// Works in two stages on one object: first the regular result, then the same inputs calculated
// again with the alternative figures switched on.
void tst_forms::businessStatement()
{
    QFETCH(double, sales); QFETCH(double, other); QFETCH(double, opening); QFETCH(double, purchases);
    QFETCH(double, closing); QFETCH(double, expenses); QFETCH(double, cca); QFETCH(double, percent);
    QFETCH(double, home); QFETCH(int, kind);
    TaxData_T2125_New f(125);
    f.grossSales = sales;
    f.otherIncome = other;
    f.openingInventory = opening;
    f.purchases = purchases;
    f.closingInventory = closing;
    f.otherExpenses = expenses;
    f.ccaClaimed = cca;
    f.ownershipPercent = percent;
    f.homeExpenses = home;
    f.kind = kind;
    QVERIFY(f.Calculate01());
    QTEST(f.grossIncome.value(), "gross");
    QTEST(f.netBeforeAdjustments.value(), "netBefore");
    QTEST(f.regularNetIncome.value(), "net");
    QTEST(f.netBusinessIncome.value(), "netBusiness");
    QTEST(f.netProfessionalIncome.value(), "netProfessional");

    // An alternative result replaces the net when asked for.
    f.altResultFlag = 1;
    f.altChoice = 1;
    f.altFigure2 = 300.0;
    f.Calculate01();
    QFETCH(double, net);
    // The expected value is the regular net plus altFigure2, so 48500 becomes 48800 in the first
    // row and -4000 becomes -3700 in the loss row.
    QCOMPARE(f.getNetIncome(), net + 300.0);
}

// gross = crops + livestock + programs + other; net before = gross - expenses
// - allowance; share = (net before + inventory adjustments) x percent; net =
// share - other deductions.
void tst_forms::farmingStatement_data()
{
    // Nine inputs, then three expected results. Inventory adjustments are added before the
    // percentage is applied, while other deductions come off the share in full: in the partnership
    // row -10000 x 50% = -5000, then -5000 - 1000 = -6000.
    QTest::addColumn<double>("crops");
    QTest::addColumn<double>("livestock");
    QTest::addColumn<double>("programs");
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("cca");
    QTest::addColumn<double>("optionalInv");
    QTest::addColumn<double>("mandatoryInv");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("otherDeductions");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("netBefore");
    QTest::addColumn<double>("net");
    // 64000 + 12000 + 2500 = 78500; - 34000 = 44500; + 1000 = 45500
    QTest::newRow("profit") << 64000.0 << 12000.0 << 2500.0 << 30000.0 << 4000.0 << 1000.0 << 0.0 << 100.0 << 0.0
                            << 78500.0 << 44500.0 << 45500.0;
    // 20000 - 30000 = -10000; half -5000; - 1000 = -6000
    QTest::newRow("partnership loss") << 20000.0 << 0.0 << 0.0 << 30000.0 << 0.0 << 0.0 << 0.0 << 50.0 << 1000.0
                                      << 20000.0 << -10000.0 << -6000.0;
    // 10000 - 15000 = -5000; + 3000 mandatory = -2000
    QTest::newRow("mandatory inventory") << 10000.0 << 0.0 << 0.0 << 15000.0 << 0.0 << 0.0 << 3000.0 << 100.0 << 0.0
                                         << 10000.0 << -5000.0 << -2000.0;
}

void tst_forms::farmingStatement()
{
    QFETCH(double, crops); QFETCH(double, livestock); QFETCH(double, programs); QFETCH(double, expenses);
    QFETCH(double, cca); QFETCH(double, optionalInv); QFETCH(double, mandatoryInv); QFETCH(double, percent);
    QFETCH(double, otherDeductions);
    TaxData_T2042New f;
    f.cropSales = crops;
    f.livestockSales = livestock;
    f.programPayments = programs;
    f.fuel = expenses;
    f.ccaClaimed = cca;
    f.optionalInventory = optionalInv;
    f.mandatoryInventory = mandatoryInv;
    f.ownershipPercent = percent;
    f.otherDeductions = otherDeductions;
    QVERIFY(f.Calculate01());
    QTEST(f.grossIncome.value(), "gross");
    QTEST(f.netBeforeAdjustments.value(), "netBefore");
    QTEST(f.netIncome.value(), "net");
    // This figure follows the net in every row, profits included, so it reads 45500 in the first
    // one.
    QTEST(f.farmLossFigure.value(), "net");
}

// Two owners hold copies of one statement. Syncing must bring the business entries across but
// leave the name, number and percentage of the receiving copy alone, then work out that copy's own
// share.
void tst_forms::sharedCopyKeepsOwner()
{
    TaxData_T2125_New mine(125), twin(125);
    mine.ownerName = "Pat Lee";
    mine.sin = "046454286";
    mine.ownershipPercent = 40.0;
    twin.ownerName = "Sam Lee";
    twin.sin = "193456787";
    twin.ownershipPercent = 60.0;
    twin.businessName = "Lee Bakery";
    twin.grossSales = 50000.0;
    twin.otherExpenses = 10000.0;
    twin.Calculate01();

    // The test does not call Calculate01 on mine, so the 16000 below has to come from this call.
    // Copying the twin's result instead would give its 60% share, 24000.
    mine.SyncSharedCopy(&twin);
    QCOMPARE(QString(mine.ownerName.value()), QStringLiteral("Pat Lee"));
    QCOMPARE(QString(mine.sin.value()), QStringLiteral("046454286"));
    QCOMPARE(mine.ownershipPercent.value(), 40.0);
    QCOMPARE(QString(mine.businessName.value()), QStringLiteral("Lee Bakery"));
    QCOMPARE(mine.regularNetIncome.value(), 16000.0); // 40% of 40000
    QVERIFY(mine.HasSharedComponent());
    CString name;
    mine.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral("Lee Bakery"));

    // A twin of another class changes nothing.
    TaxData_T776New rental;
    // Gives the other class a value that would be noticed if the sync took anything from it.
    rental.grossRents = 999.0;
    mine.SyncSharedCopy(&rental);
    QCOMPARE(mine.grossSales.value(), 50000.0);
}

// Fills sections 0 and 2 and leaves 1 between them untouched, so the totals have to go by each
// section's kind and cannot stop at the first unused one.
void tst_forms::partnershipSections()
{
    CTaxData_T5013 f;
    f.ownershipPercent = 50.0;
    f.sectionKind[0] = CTaxData_T5013::SEC_RENTAL;
    f.sectionGross[0] = 10000.0;
    f.sectionExpenses[0] = 12000.0;
    f.sectionCCA[0] = 500.0; // no allowance on a rental loss
    f.sectionKind[2] = CTaxData_T5013::SEC_BUSINESS;
    f.sectionGross[2] = 30000.0;
    f.sectionExpenses[2] = 10000.0;
    // The business allowance comes off after the percentage: 20000 x 50% - 1000 = 9000. Taken
    // before it, the result would be 9500.
    f.sectionCCA[2] = 1000.0;
    QVERIFY(f.Calculate01());
    QCOMPARE(f.netRental.value(), -1000.0);   // (10000 - 12000) x 50%
    QCOMPARE(f.netBusiness.value(), 9000.0);  // (30000 - 10000) x 50% - 1000
    // The gross is the partner's share as well: 30000 x 50%.
    QCOMPARE(f.grossBusiness.value(), 15000.0);
    QCOMPARE(f.HaveRentalIncome(), 1);
    QCOMPARE(f.HaveBusinessIncome(), 1);
    QCOMPARE(f.HaveFarmIncome(), 0);
    // The argument is a section index. The untouched section 1 must answer false, and so must -1,
    // which may not be used to reach into the arrays.
    QVERIFY(f.IsThisSFD(0));
    QVERIFY(!f.IsThisSFD(1));
    QVERIFY(!f.IsThisSFD(4));
    QVERIFY(!f.IsThisSFD(-1));
    QCOMPARE(f.GetCountOfSFDForms(1), 2);
    QCOMPARE(f.GetCountOfSFDForms(0), 1);
    // Only gains count here. The rental loss of 1000 is left out, not set against the 9000 to give
    // 8000.
    QCOMPARE(f.GetTotalNonLossNetIncome(), 9000.0);
}

// Amounts for one jurisdiction add up over several calls. The two casts make values that must be
// dropped without touching any total.
void tst_forms::businessIncomeByJurisdiction()
{
    TaxData_T2203 f;
    f.addBusiInc(PROV_ON, 30000.0);
    f.addBusiInc(PROV_ON, 5000.0);
    f.addBusiInc(PROV_NR, 10000.0);
    f.addBusiInc(ENUMTYPE_PROVINCE(17), 777.0); // out of range: ignored
    f.addBusiInc(ENUMTYPE_PROVINCE(-1), 777.0);
    QCOMPARE(f.getBusiInc(PROV_ON), 35000.0);
    QVERIFY(f.isProvActiveByBusiInc(PROV_ON));
    QVERIFY(!f.isProvActiveByBusiInc(PROV_BC));
    QVERIFY(!f.isProvActiveByBusiInc(ENUMTYPE_PROVINCE(40)));
    QVERIFY(f.Calculate01());
    // 35000 + 10000 = 45000; either of the ignored 777 amounts would show up in this sum.
    QCOMPARE(f.allocatedTotal.value(), 45000.0);
    f.resetBusiIncFromAllProvs();
    QVERIFY(!f.isProvActiveByBusiInc(PROV_ON));
}

// Fills two XML templates from the form and checks escaping, the dropping of empty optional lines,
// and both return codes.
void tst_forms::t1135PartsEscapeValues()
{
    TaxData_T1135New f;
    f.firstName = "Ann & <Bo>";
    f.lastName = "O'Neil";
    f.sin = "046 454 286";
    f.city = "Ottawa";
    f.currency = "";
    f.preparerName = "Smith & Co";

    // Each element sits on a line of its own ending in a carriage return and line feed. That
    // matters because an empty optional value removes its whole line, tags included.
    const QString part2 = QStringLiteral("<t1135:FunctionalCurrencyCode>$$(currency0)</t1135:FunctionalCurrencyCode>\r\n"
                                         "<t1135:GivenName>$$(firstname)</t1135:GivenName>\r\n"
                                         "<t1135:FamilyName>$$(lastname)</t1135:FamilyName>\r\n"
                                         "<ccms:SocialInsuranceNumber>$$(sin0)</ccms:SocialInsuranceNumber>\r\n"
                                         "<t1135:TaxationYearStartDate>$$(startdate)</t1135:TaxationYearStartDate>\r\n"
                                         "<t1135:CountryCode>$$(country0)</t1135:CountryCode>\r\n");
    const QString part3 = QStringLiteral("<t1135:CertificationDetail>\r\n"
                                         "<t1135:PreparerName>$$(preparername0)</t1135:PreparerName>\r\n"
                                         "<t1135:PreparerPhoneNumber>$$(preparerphone0)</t1135:PreparerPhoneNumber>\r\n");
    FilingParamMap params;
    params["t1135part2"] = part2;
    params["t1135part3"] = part3;
    params["swcode"] = "0951M";
    // A copy taken before the call, compared afterwards to show that filling the templates works
    // on copies and leaves the caller's map as it was.
    const FilingParamMap before = params;

    CString xml("<head/>");
    QCOMPARE(f.getT1135XMLContent(xml, params), 0);
    QVERIFY(xml.startsWith("<head/>")); // appended, nothing removed
    QVERIFY(xml.contains("<t1135:GivenName>Ann &amp; &lt;Bo&gt;</t1135:GivenName>\r\n"));
    QVERIFY(xml.contains("<t1135:FamilyName>O&apos;Neil</t1135:FamilyName>"));
    // The number was entered with spaces; only its digits may reach the output.
    QVERIFY(xml.contains("<ccms:SocialInsuranceNumber>046454286</ccms:SocialInsuranceNumber>"));
    // The test sets neither a start date nor a country, so both this value and CAN below are
    // supplied by the class.
    QVERIFY(xml.contains("<t1135:TaxationYearStartDate>2024-01-01</t1135:TaxationYearStartDate>"));
    QVERIFY(xml.contains("<t1135:CountryCode>CAN</t1135:CountryCode>"));
    QVERIFY(xml.contains("<t1135:PreparerName>Smith &amp; Co</t1135:PreparerName>"));
    QVERIFY(!xml.contains("<Bo>"));
    QVERIFY(!xml.contains("FunctionalCurrencyCode")); // optional and empty: line left out
    QVERIFY(!xml.contains("PreparerPhoneNumber"));
    // No marker may survive, whether its value was filled in or its line was left out.
    QVERIFY(!xml.contains("$$("));
    QVERIFY(params == before);

    FilingParamMap noTemplates;
    CString untouched;
    // Without templates the call returns -1 and must not have begun writing, so the output string
    // is still empty.
    QCOMPARE(f.getT1135XMLContent(untouched, noTemplates), -1);
    QVERIFY(untouched.isEmpty());
}

QTEST_GUILESS_MAIN(tst_forms)
#include "tst_forms.moc"
