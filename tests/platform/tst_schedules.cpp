// The schedules' 2024 arithmetic against figures worked out by hand, and the
// record of the T1, its summary, the T1159 and every schedule.
#include <QtTest>
#include <functional>
#include <memory>
#include "MyDataStream.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1159.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T691New.h"
#include "TaxData_WS_D1.h"
#include "TaxData_Benefit_CAI.h"

using MakeForm = std::function<CTaxData_Form *()>;
Q_DECLARE_METATYPE(MakeForm)

namespace {
QByteArray record(CTaxData_Form &f)
{
    QByteArray b;
    MyDataStream ar(&b, true);
    f.Serialize(66098, CString(), ar);
    return b;
}
} // namespace

class TestSchedules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cpp_data();
    void cpp();
    void cppSelfEmployment();
    void rc381QuebecAndOther();
    void donations_data();
    void donations();
    void rrspLimit();
    void tuition();
    void spouseAndDependants();
    void transferFromSpouse();
    void workersBenefit();
    void dividendsAndRepayment();
    void smallSchedules();
    void scheduleBBelow90_data();
    void scheduleBBelow90();
    void capitalGains();
    void slipCapitalGains();
    void minimumTax();
    void carbonRebate();
    void importCarriesForward();
    void recordRoundTrip_data();
    void recordRoundTrip();
};

void TestSchedules::cpp_data()
{
    QTest::addColumn<double>("earnings");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("deducted");
    QTest::addColumn<double>("cpp2Deducted");
    QTest::addColumn<double>("line30800");
    QTest::addColumn<double>("line22215");
    QTest::addColumn<double>("overpayment");

    // Below the 3,500 exemption nothing is due.
    QTest::newRow("3,000") << 3000.0 << 12 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // (50,000 - 3,500) = 46,500: base 4.95% = 2,301.75, enhanced 1% = 465.00, total 2,766.75.
    QTest::newRow("50,000") << 50000.0 << 12 << 2766.75 << 0.0 << 2301.75 << 465.0 << 0.0;
    // 65,000 contributory: 3,217.50 + 650.00; CPP2 (70,000 - 68,500) x 4% = 60.00 -> 22215 = 710.00.
    QTest::newRow("70,000") << 70000.0 << 12 << 3867.5 << 60.0 << 3217.5 << 710.0 << 0.0;
    // CPP2 at its maximum: (73,200 - 68,500) x 4% = 188 -> 22215 = 838.00.
    QTest::newRow("80,000") << 80000.0 << 12 << 3867.5 << 188.0 << 3217.5 << 838.0 << 0.0;
    // 3,000 deducted against 2,766.75 required: 233.25 overpaid.
    QTest::newRow("overpaid") << 50000.0 << 12 << 3000.0 << 0.0 << 2301.75 << 465.0 << 233.25;
    // Six months: maximum 34,250, exemption 1,750 -> 32,500 contributory: base 1,608.75, enhanced 325.00;
    // CPP2 on (36,600 - 34,250) x 4% = 94.00 -> 22215 = 419.00.
    QTest::newRow("six months") << 40000.0 << 6 << 1933.75 << 94.0 << 1608.75 << 419.0 << 0.0;
}

void TestSchedules::cpp()
{
    QFETCH(double, earnings);
    QFETCH(int, months);
    QFETCH(double, deducted);
    QFETCH(double, cpp2Deducted);

    TaxData_Sch8_14 s8;
    s8.pensionableEarnings = earnings;
    s8.cppMonths = months;
    s8.contributionsDeducted = deducted;
    s8.cpp2Deducted = cpp2Deducted;
    s8.mockCPPQPPMonthIfNeeded();
    QCOMPARE(int(s8.ownMonths), months);
    s8.Calculate01();
    QTEST(s8.employmentCredit.value(), "line30800");
    QTEST(s8.enhancedDeduction.value(), "line22215");
    QTEST(s8.overpayment.value(), "overpayment");

    TaxData_T1New t1;
    s8.getCPPRelatedAmounts(&t1);
    QTEST(t1.cppEmploymentCredit.value(), "line30800");
    QTEST(t1.cppEnhancedDeduction.value(), "line22215");
    QCOMPARE(t1.cppSelfEmploymentCredit.value(), 0.0);
}

void TestSchedules::cppSelfEmployment()
{
    TaxData_Sch8_14 s8;
    s8.selfEmploymentA = 30000.0;
    s8.Calculate01(); // no months from slips: the whole year
    QCOMPARE(int(s8.ownMonths), 12);
    // 26,500 contributory: both shares 11.9% = 3,153.50; credit 4.95% = 1,311.75; deduction 1,841.75.
    QCOMPARE(s8.selfContribution.value(), 3153.5);
    QCOMPARE(s8.selfCredit.value(), 1311.75);
    QCOMPARE(s8.selfDeduction.value(), 1841.75);

    // Employment already at the maximum leaves no self-employment room below 68,500;
    // the second ceiling leaves (73,200 - 70,000) x 8% = 256.00.
    s8.pensionableEarnings = 70000.0;
    s8.contributionsDeducted = 3867.5;
    s8.Calculate01();
    QCOMPARE(s8.selfCredit.value(), 0.0);
    QCOMPARE(s8.selfContribution.value(), 256.0);
}

void TestSchedules::rc381QuebecAndOther()
{
    TaxData_RC381 f;
    f.qppBaseAmount = 30000.0;
    f.cppBaseAmount = 20000.0;
    f.qppDeducted = 1696.0; // (30,000 - 3,500) x 6.4%
    f.cppDeducted = 1190.0; // 20,000 x 5.95%
    f.Calculate01();
    // QPP: 26,500 x 5.4% = 1,431.00 base; CPP: 20,000 x 4.95% = 990.00 base.
    QCOMPARE(f.employmentCredit.value(), 2421.0);
    QCOMPARE(f.enhancedDeduction.value(), 1696.0 + 1190.0 - 2421.0);
    QCOMPARE(f.overpayment.value(), 0.0);
}

void TestSchedules::donations_data()
{
    QTest::addColumn<double>("gifts");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<int>("deceased");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("unclaimed"); // gifts left for a later year

    QTest::newRow("below 200") << 150.0 << 60000.0 << 60000.0 << 0 << 22.5 << 0.0;          // 150 x 15%
    QTest::newRow("exactly 200") << 200.0 << 60000.0 << 60000.0 << 0 << 30.0 << 0.0;        // 200 x 15%
    QTest::newRow("above 200") << 1000.0 << 60000.0 << 60000.0 << 0 << 262.0 << 0.0;        // 30 + 800 x 29%
    QTest::newRow("top bracket") << 1000.0 << 300000.0 << 300000.0 << 0 << 294.0 << 0.0;    // 30 + 800 x 33%
    // Only part paid out of income above 246,752: 30 + 300 x 33% + 500 x 29% = 274.00.
    QTest::newRow("partly top bracket") << 1000.0 << 247052.0 << 247052.0 << 0 << 274.0 << 0.0;
    // Limited to 75% of 8,000 = 6,000: 30 + 5,800 x 29% = 1,712.00.
    QTest::newRow("income limit") << 10000.0 << 8000.0 << 8000.0 << 0 << 1712.0 << 4000.0; // 10,000 - 6,000 carried forward
    // Year of death: 100% of 8,000: 30 + 7,800 x 29% = 2,292.00.
    QTest::newRow("year of death") << 10000.0 << 8000.0 << 8000.0 << 1 << 2292.0 << 2000.0; // 10,000 - 8,000 carried forward
    QTest::newRow("none") << 0.0 << 8000.0 << 8000.0 << 0 << 0.0 << 0.0;
}

void TestSchedules::donations()
{
    QFETCH(double, gifts);
    QFETCH(double, net);
    QFETCH(double, taxable);
    QFETCH(int, deceased);
    TaxData_Sch9 s9;
    s9.charitableDonations = gifts;
    s9.netIncome = net;
    s9.taxableIncome = taxable;
    s9.deceased = deceased;
    QTEST(s9.Calculate01(), "credit");
    QTEST(s9.donationCredit.value(), "credit");
    QTEST(s9.unclaimedGifts.value(), "unclaimed");
}

void TestSchedules::rrspLimit()
{
    TaxData_Sch7 s7;
    // 10,000 unused + min(18% x 100,000, 31,560) - 5,000 PA = 23,000.
    s7.unusedRoomPrevYear = 10000.0;
    s7.earnedIncomePrevYear = 100000.0;
    s7.pensionAdjustmentPrevYear = 5000.0;
    s7.ownPlanPrior = 20000.0;
    s7.ownPlanCurrent = 10000.0;
    QCOMPARE(s7.Calculate01(), 23000.0);
    QCOMPARE(s7.deductionLimit.value(), 23000.0);
    QCOMPARE(s7.unusedCarryForward.value(), 7000.0);
    QCOMPARE(int(s7.overContributed), 1);

    // The dollar limit caps 18% of 200,000.
    s7.unusedRoomPrevYear = 0.0;
    s7.earnedIncomePrevYear = 200000.0;
    s7.pensionAdjustmentPrevYear = 0.0;
    s7.ownPlanPrior = 5000.0;
    s7.ownPlanCurrent = 0.0;
    QCOMPARE(s7.CalculateDeductionLimit(), 31560.0);
    QCOMPARE(s7.Calculate01(), 5000.0);
    // A smaller claim is respected; HBP repayments come off the contributions first.
    s7.deductionToClaim = 1000.0;
    QCOMPARE(s7.Calculate01(), 1000.0);
    s7.deductionToClaim = 0.0;
    s7.hbpRepayment = 1500.0;
    QCOMPARE(s7.Calculate01(), 3500.0);
    // The limit of the notice of assessment, when chosen, wins.
    s7.limitFromNoa = 1;
    s7.deductionLimitNoa = 2000.0;
    QCOMPARE(s7.Calculate01(), 2000.0);
    // A pension adjustment above the new room gives no negative limit.
    s7.limitFromNoa = 0;
    s7.earnedIncomePrevYear = 10000.0;
    s7.pensionAdjustmentPrevYear = 5000.0;
    QCOMPARE(s7.CalculateDeductionLimit(), 0.0);
}

void TestSchedules::tuition()
{
    TaxData_Sch11 s11;
    s11.slipFees = 6000.0;
    s11.carryForward = 1000.0;
    s11.incomeFigure = 20000.0;
    s11.creditsBeforeTuition = 16000.0;
    s11.transferWanted = 5000.0;
    s11.Calculate01();
    // Room 4,000: the 1,000 carried forward first, then 3,000 of this year's 6,000.
    QCOMPARE(s11.tuitionClaimed.value(), 4000.0);
    // Transfer: at most 5,000 - 3,000 claimed = 2,000.
    QCOMPARE(s11.transferAmount.value(), 2000.0);
    // Left: 1,000 + 6,000 - 4,000 - 2,000 = 1,000.
    QCOMPARE(s11.getF59140(), 1000.0);

    s11.incomeFigure = 10000.0; // no room at all
    s11.transferWanted = 0.0;
    s11.Calculate01();
    QCOMPARE(s11.tuitionClaimed.value(), 0.0);
    QCOMPARE(s11.transferable.value(), 5000.0);
    QCOMPARE(s11.getF59140(), 7000.0);
}

void TestSchedules::spouseAndDependants()
{
    TaxData_Sch5 s5;
    s5.spouseClaimFlag = 1;
    s5.hasSpouse = 1;
    s5.canClaimSpouse = 1;
    s5.spouseNetIncome = 5000.0;
    s5.daysInYear = 366;
    s5.daysMin = 366;
    s5.Calculate01();
    QCOMPARE(s5.spouseAmount.value(), 10705.0); // 15,705 - 5,000
    s5.daysMin = 183;
    s5.Calculate01();
    QCOMPARE(s5.spouseAmount.value(), 5352.5); // half the year
    s5.spouseNetIncome = 20000.0;
    s5.daysMin = 366;
    s5.Calculate01();
    QCOMPARE(s5.spouseAmount.value(), 0.0);

    TaxData_Sch5 single;
    single.eligibleDependantChoice = 1;
    single.dependantNetIncome = 1000.0;
    single.Calculate01();
    QCOMPARE(single.eligibleDependantAmount.value(), 14705.0);
    QCOMPARE(int(single.eligibleDependantCount), 1);
    QCOMPARE(single.spouseAmount.value(), 0.0);

    // Above 173,205 of net income both amounts start from the claimant's own
    // reduced basic personal amount.
    s5.spouseNetIncome = 1000.0;
    s5.t1Amount = 199162.0; // 15,705 - 1,549 x 25,957 / 73,547 = 15,158.31
    s5.Calculate01();
    QCOMPARE(s5.spouseAmount.value(), 14158.31); // 15,158.31 - 1,000
    s5.t1Amount = 250000.0; // the minimum 14,156
    s5.Calculate01();
    QCOMPARE(s5.spouseAmount.value(), 13156.0);
    single.t1Amount = 250000.0;
    single.Calculate01();
    QCOMPARE(single.eligibleDependantAmount.value(), 13156.0); // 14,156 - 1,000
}

void TestSchedules::transferFromSpouse()
{
    TaxData_Sch2 s2;
    s2.canClaim = 1;
    s2.spouse65 = 1;
    s2.spouseAgeAmount = 8790.0;
    s2.pensionAmount = 2000.0;
    s2.spouseNetIncome = 10000.0;
    s2.spouseTaxFigure = 10000.0;
    QCOMPARE(s2.Calculate01(), 10790.0);
    // The spouse needs 20,000 - 15,705 = 4,295 for their own tax.
    s2.spouseNetIncome = 20000.0;
    s2.spouseTaxFigure = 20000.0;
    QCOMPARE(s2.Calculate01(), 6495.0);
    s2.canClaim = 0;
    QCOMPARE(s2.Calculate01(), 0.0);
}

void TestSchedules::workersBenefit()
{
    TaxData_Sch6 s6;
    s6.firstFlag = 1;
    s6.jurisdiction = PROV_ON;
    s6.workingIncome = 12000.0;
    s6.netIncomeSelf = 12000.0;
    s6.Calculate01();
    QCOMPARE(s6.basicAmount.value(), 1518.0); // (12,000 - 3,000) x 27% = 2,430, capped at 1,518
    s6.workingIncome = 30000.0;
    s6.netIncomeSelf = 30000.0;
    s6.Calculate01();
    QCOMPARE(s6.basicAmount.value(), 764.25); // 1,518 - (30,000 - 24,975) x 15%
    s6.jurisdiction = PROV_NR; // not a resident of a province or territory
    s6.Calculate01();
    QCOMPARE(s6.basicAmount.value(), 0.0);
}

void TestSchedules::dividendsAndRepayment()
{
    TaxData_WS_D1 ws;
    ws.eligibleActual = 1000.0;
    ws.otherActual = 1000.0;
    ws.Calculate01();
    QCOMPARE(ws.getF12010(), 1380.0);
    QCOMPARE(ws.getF12000(), 2530.0);

    ws.netIncomeBefore23500 = 100000.0;
    ws.oasPension = 8000.0;
    ws.CalculateF23500();
    QCOMPARE(ws.getF23500(), 1350.45); // (100,000 - 90,997) x 15%

    ws.oasPension = 0.0;
    ws.eiBenefits = 10000.0;
    ws.netIncomeBefore23500 = 90000.0;
    ws.CalculateF23500();
    QCOMPARE(ws.getF23500(), 3000.0); // 30% x the lesser of 10,000 and (90,000 - 79,000)
    ws.netIncomeBefore23500 = 85000.0;
    ws.CalculateF23500();
    QCOMPARE(ws.getF23500(), 1800.0); // 30% x (85,000 - 79,000)
}

void TestSchedules::smallSchedules()
{
    TaxData_Sch13 s13;
    s13.ownIndicator = 1;
    s13.insurableEarnings = 20000.0;
    s13.eiEarnings = 15000.0;
    s13.Calculate();
    QCOMPARE(s13.getResult(), 249.0); // 15,000 x 1.66%
    s13.insurableEarnings = 60000.0;
    s13.Calculate();
    QCOMPARE(s13.getResult(), 53.12); // room 3,200 x 1.66%

    TaxData_Sch15 s15;
    s15.age = 30;
    s15.box18Contributions = 12000.0;
    QCOMPARE(s15.Calculate01(), 8000.0);
    QCOMPARE(s15.undeductedNext.value(), 4000.0);
    s15.participationCarryForward = 8000.0;
    QCOMPARE(s15.Calculate01(), 12000.0);
    s15.age = 72;
    QCOMPARE(s15.Calculate01(), 0.0);

    TaxData_Sch12_MultigHomeReno s12;
    s12.eligibleExpenses = 60000.0;
    QCOMPARE(s12.Calculate01(), 7500.0); // 15% of the 50,000 maximum

    // Section 217: the tax withheld is claimed on line 43700 from the slips
    // and does not reach the result. Taxable income 20,000 (tax 3,000.00);
    // net world income 65,867: tax 55,867 x 15% = 8,380.05 + 10,000 x 20.5%
    // = 2,050.00 -> 10,430.05; at that rate on 20,000: 10,430.05 x 20,000 /
    // 65,867 = 3,167.00; the adjustment is 167.00.
    TaxData_SchC c;
    c.oasPension = 8000.0;
    c.pensionIncome = 12000.0;
    c.nr4TaxWithheld = 5000.0;
    c.taxableIncome = 20000.0;
    c.worldIncome = 65867.0;
    c.Calculate();
    QCOMPARE(c.eligibleIncome.value(), 20000.0);
    QCOMPARE(c.greaterIncome.value(), 65867.0);
    QCOMPARE(c.taxAmount1.value(), 3000.0);
    QCOMPARE(c.taxAmount2.value(), 10430.05);
    QCOMPARE(c.result.value(), 167.0);
    // Deductions of part 2 bring world income below taxable income: the
    // brackets' own tax stands (no adjustment).
    c.worldDeductions = 50000.0;
    c.Calculate();
    QCOMPARE(c.greaterIncome.value(), 20000.0);
    QCOMPARE(c.result.value(), 0.0);
}

void TestSchedules::scheduleBBelow90_data()
{
    QTest::addColumn<double>("lines");      // 30800, 31000, 31200, 31217, 31600, 31900
    QTest::addColumn<double>("tuition");    // 32300
    QTest::addColumn<double>("donation");   // 34900
    QTest::addColumn<double>("total");      // 35000
    QTest::addColumn<double>("income217");  // Schedule C eligible income
    QTest::addColumn<double>("not217");     // 31220, 31240, 31270, 31300, 31900
    QTest::addColumn<double>("allowed");
    // (4,000 + 1,000) x 15% = 750 + 50 = 800.
    QTest::newRow("non-resident") << 4000.0 << 1000.0 << 50.0 << 3000.0 << 0.0 << 0.0 << 800.0;
    // 30,000 x 15% = 4,500 is more than line 35000.
    QTest::newRow("never above line 35000") << 30000.0 << 0.0 << 0.0 << 3000.0 << 0.0 << 0.0 << 3000.0;
    // Lesser of 20,000 x 15% = 3,000 and 3,974.25.
    QTest::newRow("section 217, 15% of the income") << 4000.0 << 0.0 << 0.0 << 3974.25 << 20000.0 << 0.0
                                                    << 3000.0;
    // Lesser of 30,000 x 15% = 4,500 and 3,974.25 - 1,000 x 15% = 3,824.25.
    QTest::newRow("section 217, line 35000 less its lines") << 0.0 << 0.0 << 0.0 << 3974.25 << 30000.0 << 1000.0
                                                            << 3824.25;
}

// Schedule B of a return below 90%, without and with the section 217 election.
void TestSchedules::scheduleBBelow90()
{
    QFETCH(double, lines);
    QFETCH(double, tuition);
    QFETCH(double, donation);
    QFETCH(double, total);
    QFETCH(double, income217);
    QFETCH(double, not217);
    TaxData_SchA_B ab;
    ab.netIncome = 30000.0;
    ab.worldNetIncome = 60000.0; // 50%
    ab.sevenCredits = lines;
    ab.tuitionCredits = tuition;
    ab.donationCredit = donation;
    ab.totalCredits = total;
    ab.schCResult = income217;
    ab.linesNotWith217 = not217;
    ab.CalculateSchB();
    QVERIFY(!ab.isF350MaybeRate90());
    QTEST(ab.allowedCredits.value(), "allowed");
}

void TestSchedules::capitalGains()
{
    TaxData_Sch3 s3;
    QVERIFY(s3.AllocateMoreEquityEntries(2));
    s3.proceeds[0] = 5000.0;
    s3.adjustedCost[0] = 4000.0;
    s3.outlays[0] = 25.0;
    s3.proceeds[1] = 3000.0;
    s3.adjustedCost[1] = 2000.0;
    s3.Calculate();
    QCOMPARE(s3.sharesGain.value(), 1975.0);
    QCOMPARE(s3.taxableCapitalGains.value(), 987.5);
    s3.proceeds[1] = 0.0;
    s3.adjustedCost[1] = 3375.0;
    s3.Calculate();
    QCOMPARE(s3.taxableCapitalGains.value(), 0.0);
    QCOMPARE(s3.netCapitalLoss.value(), 1200.0); // half of the 2,400 loss
    QVERIFY(!s3.AllocateMoreEquityEntries(TaxData_Sch3::kMaxEquityRows));
    QCOMPARE(int(s3.equityRowCount), 2);
}

// The slips' gains count in the schedule's total: line 17400 takes the T5
// (both periods), T4PS and T5013 gains, line 17600 the T3 box 21 total.
void TestSchedules::slipCapitalGains()
{
    TaxData_Sch3 s3;
    s3.t5Box18 = 6000.0;
    s3.t5Box34 = 1000.0;
    s3.t4psGroup1 = 300.0; // amount G marked as employment income: not a gain
    s3.t4psGroup2 = 200.0;
    s3.slipCapGains2 = 2000.0;
    s3.Calculate();
    QCOMPARE(s3.slipCapGains.value(), 7200.0);        // 6,000 + 1,000 + 200
    QCOMPARE(s3.totalGains.value(), 9200.0);          // 7,200 + 2,000
    QCOMPARE(s3.taxableCapitalGains.value(), 4600.0); // 50%
}

// 2024 minimum tax: capital gains in full, half of the CPP deductions added
// back, actual dividends, 20.5% above 173,205, half of the credits and 80% of
// the donation credit.
void TestSchedules::minimumTax()
{
    TaxData_T691New t;
    t.taxableIncome = 150000.0;
    t.capitalGainsAddBack = 50000.0; // taxable half of a 100,000 gain
    t.cppDeductions = 838.0;
    t.dividendGrossUpBack = 3800.0; // eligible dividends of 10,000 taxed as 13,800
    t.basicCredits = 3000.0;
    t.donationCredit = 1000.0;
    t.regularTax = 2000.0;
    t.Calculate();
    // 150,000 + 50,000 + 419 - 3,800 = 196,619
    QCOMPARE(t.adjustedTaxableIncome.value(), 196619.0);
    QCOMPARE(t.grossMinimumTax.value(), 4799.87);    // 23,414 x 20.5%
    QCOMPARE(t.minimumTaxCredits.value(), 1800.0);   // 2,000 x 50% + 1,000 x 80%
    QCOMPARE(t.minimumTax.value(), 2999.87);
    QCOMPARE(t.additionalTax.value(), 999.87);       // above the 2,000 regular tax
    t.taxableIncome = 100000.0; // 146,619: below the exemption
    t.Calculate();
    QCOMPARE(t.minimumTax.value(), 0.0);
}

void TestSchedules::carbonRebate()
{
    TaxData_Benefit_CAI cai;
    cai.mainProvince = PROV_ON;
    cai.age = 40;
    cai.spouse = true;
    cai.children = 2;
    QCOMPARE(cai.Calculate01(), 1120.0); // 560 + 280 + 2 x 140
    cai.rural = true;
    QCOMPARE(cai.Calculate01(), 1344.0);
    cai.mainProvince = PROV_NR;
    QCOMPARE(cai.Calculate01(), 0.0);
}

// Last year's forms open this year's: carry-forward amounts move into place,
// the rest of last year's amounts are dropped, identity stays.
void TestSchedules::importCarriesForward()
{
    TaxData_Sch7 s7;
    s7.unusedRoomPrevYear = 10000.0;
    s7.earnedIncomePrevYear = 100000.0;
    s7.ownPlanPrior = 30000.0;
    s7.Calculate01(); // limit 28,000, deduction 28,000, 2,000 left over
    QVERIFY(s7.ImportLastYear(2, PROV_NR));
    s7.AdjustImportedData(false);
    QCOMPARE(s7.unusedContributions.value(), 2000.0);
    QCOMPARE(s7.unusedRoomPrevYear.value(), 0.0);
    QCOMPARE(s7.ownPlanPrior.value(), 0.0);
    QCOMPARE(s7.earnedIncomePrevYear.value(), 0.0);

    TaxData_Sch11 s11;
    s11.slipFees = 3000.0;
    s11.incomeFigure = 15000.0;
    s11.creditsBeforeTuition = 15705.0; // no room: the whole 3,000 is carried
    s11.Calculate01();
    s11.AdjustImportedData(false);
    QCOMPARE(s11.carryForward.value(), 3000.0);
    QCOMPARE(s11.slipFees.value(), 0.0);

    TaxData_Sch9 s9;
    s9.charitableDonations = 1000.0;
    s9.netIncome = 800.0;
    s9.Calculate01(); // 600 claimed, 400 left
    s9.AdjustImportedData(false);
    QCOMPARE(s9.carryForward.value(), 400.0);

    TaxData_T1New t1;
    t1.FillTestValues();
    t1.confirmationNumber = "12345";
    t1.amendedFlag = 1;
    t1.AdjustImportedData(true); // all data kept, but not last year's filing record
    QVERIFY(t1.employmentIncome.isPresent());
    QVERIFY(t1.confirmationNumber.value().isEmpty());
    QCOMPARE(int(t1.amendedFlag), 0);
    t1.AdjustImportedData(false);
    QCOMPARE(t1.employmentIncome.value(), 0.0);
    QCOMPARE(QString(t1.lastName.value()), QStringLiteral("Tremblay"));
    QCOMPARE(t1.dateOfBirth.value(), QDate(1958, 6, 14));

    // Keeping the data keeps it.
    TaxData_Sch9 kept;
    kept.charitableDonations = 50.0;
    kept.AdjustImportedData(true);
    QCOMPARE(kept.charitableDonations.value(), 50.0);
}

void TestSchedules::recordRoundTrip_data()
{
    QTest::addColumn<MakeForm>("make");
    QTest::newRow("T1") << MakeForm([] { return new TaxData_T1New; });
    QTest::newRow("T1 summary 93") << MakeForm([] { return new TaxData_T1KSNew(93); });
    QTest::newRow("T1 summary 159") << MakeForm([] { return new TaxData_T1KSNew(159); });
    QTest::newRow("T1 summary 165") << MakeForm([] { return new TaxData_T1KSNew(165); });
    QTest::newRow("T1159") << MakeForm([] { return new TaxData_T1159; });
    QTest::newRow("Schedule 2") << MakeForm([] { return new TaxData_Sch2; });
    QTest::newRow("Schedule 3") << MakeForm([] { return new TaxData_Sch3; });
    QTest::newRow("Schedule 5") << MakeForm([] { return new TaxData_Sch5; });
    QTest::newRow("Schedule 6") << MakeForm([] { return new TaxData_Sch6; });
    QTest::newRow("Schedule 7") << MakeForm([] { return new TaxData_Sch7; });
    QTest::newRow("old Schedule 8") << MakeForm([] { return new TaxData_Sch8; });
    QTest::newRow("Schedule 8") << MakeForm([] { return new TaxData_Sch8_14; });
    QTest::newRow("RC381") << MakeForm([] { return new TaxData_RC381; });
    QTest::newRow("Schedule 9") << MakeForm([] { return new TaxData_Sch9; });
    QTest::newRow("Schedule 11") << MakeForm([] { return new TaxData_Sch11; });
    QTest::newRow("Schedule 13") << MakeForm([] { return new TaxData_Sch13; });
    QTest::newRow("Schedule A/B") << MakeForm([] { return new TaxData_SchA_B; });
    QTest::newRow("Schedule C") << MakeForm([] { return new TaxData_SchC; });
    QTest::newRow("WS_D1") << MakeForm([] { return new TaxData_WS_D1; });
    QTest::newRow("Schedule 15") << MakeForm([] { return new TaxData_Sch15; });
    QTest::newRow("Schedule 12 multigenerational") << MakeForm([] { return new TaxData_Sch12_MultigHomeReno; });
}

void TestSchedules::recordRoundTrip()
{
    QFETCH(MakeForm, make);
    std::unique_ptr<CTaxData_Form> a(make());
    std::unique_ptr<CTaxData_Form> b(make());
    a->FillTestValues();
    a->Calculate();
    a->setAutoFilled(true);
    const QByteArray first = record(*a);
    QVERIFY(!first.isEmpty());
    {
        MyDataStream in(const_cast<QByteArray *>(&first), false);
        QVERIFY(b->Serialize(66098, CString(), in));
        QVERIFY(in.atEnd());
    }
    QVERIFY(!a->IsDifferent(b.get()));
    QCOMPARE(record(*b), first);

    // Role names are unique within a form and reach their field.
    QSet<QString> names;
    for (const FieldDecl &d : a->fieldDecls()) {
        QVERIFY2(!names.contains(QString::fromUtf8(d.name)), d.name);
        names.insert(QString::fromUtf8(d.name));
        QCOMPARE(a->field(QString::fromUtf8(d.name)), a->fieldOf(d));
    }

    // A record cut short is refused, not half-read into a valid form.
    std::unique_ptr<CTaxData_Form> c(make());
    QByteArray cut = first.left(first.size() / 2);
    MyDataStream in(&cut, false);
    QVERIFY(!c->Serialize(66098, CString(), in));
}

QTEST_GUILESS_MAIN(TestSchedules)
#include "tst_schedules.moc"
