// The T1's own arithmetic for 2024, checked against figures worked out by hand
// from the 2024 amounts (brackets, basic personal amount, age and pension
// amounts, CPP/EI, Canada employment amount, non-resident surtax and the 90%
// world-income test).
#include <QtTest>
#include <cmath>
#include "MyDataStream.h"
#include "TaxData_SchA_B.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_T1159.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxParams2024.h"
#include <cstring>
#include <limits>

class TestT1Calc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void federalTax_data();
    void federalTax();
    void worldIncomeTestThroughScheduleB();
    void worldIncomeTestBoundary_data();
    void worldIncomeTestBoundary();
    void stepOrderAndScheduleEight();
    void status_data();
    void status();
    void names();
    void spouseTransferFigure();
    void dividendLineAndMinimumTax();
    void t1159();
    void summaryPasswordStaysOutOfRecord();
    void centsRounding_data();
    void centsRounding();
    void centsMatchesLibraryRoundToTheBit();
};

void TestT1Calc::federalTax_data()
{
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("pensions");  // line 11500, all eligible for the pension amount
    QTest::addColumn<double>("oas");
    QTest::addColumn<double>("cpp30800");
    QTest::addColumn<double>("cpp22215");
    QTest::addColumn<double>("ei31200");
    QTest::addColumn<double>("inProvince"); // part of taxable income earned in a province
    QTest::addColumn<double>("world");      // world net income (0: no Schedule A)
    QTest::addColumn<double>("taxDeducted");
    QTest::addColumn<double>("net");        // 15000 = 23600 + 22215 here
    QTest::addColumn<double>("taxOnIncome");
    QTest::addColumn<double>("credits");    // credits allowed against the tax
    QTest::addColumn<double>("basicTax");   // 42900
    QTest::addColumn<double>("surtax");
    QTest::addColumn<double>("netFederal"); // 42000
    QTest::addColumn<double>("refund");     // 48400
    QTest::addColumn<double>("owing");      // 48500

    // 40,000 employment: CPP base (40,000-3,500) x 4.95% = 1,806.75, enhanced 365.00; EI 40,000 x 1.66% = 664.00.
    // Net 39,635; tax 39,635 x 15% = 5,945.25; credits (15,705 + 1,806.75 + 664 + 1,433) x 15% = 2,941.31;
    // basic 3,003.94; surtax 48% = 1,441.89 (the part earned in a province bears it too);
    // payable 4,445.83 against 3,500 deducted leaves 945.83 owing.
    QTest::newRow("employment 40,000") << 14 << 1980 << 40000.0 << 0.0 << 0.0 << 1806.75 << 365.0 << 664.0 << 40000.0
                                       << 0.0 << 3500.0 << 39635.0 << 5945.25 << 2941.31 << 3003.94 << 1441.89
                                       << 3003.94 << 0.0 << 945.83;
    // 80,001: CPP at the maximum: base 3,217.50, 22215 = 650 + CPP2 188 = 838; EI maximum 1,049.12.
    // Net 79,163; tax 55,867 x 15% = 8,380.05 + 23,296 x 20.5% = 4,775.68 -> 13,155.73;
    // credits (15,705 + 3,217.50 + 1,049.12 + 1,433) x 15% = 3,210.69; basic 9,945.04;
    // surtax 4,773.62 is owing over the 9,945.04 deducted.
    QTest::newRow("employment 80,001") << 14 << 1980 << 80001.0 << 0.0 << 0.0 << 3217.5 << 838.0 << 1049.12 << 80001.0
                                       << 0.0 << 9945.04 << 79163.0 << 13155.73 << 3210.69 << 9945.04 << 4773.62
                                       << 9945.04 << 0.0 << 4773.62;
    // 150,000: net 149,162; tax 8,380.05 + 55,866 x 20.5% = 11,452.53 + 37,429 x 26% = 9,731.54 -> 29,564.12;
    // credits 3,210.69 as above; basic 26,353.43; surtax 12,649.65; payable 39,003.08 against
    // 30,000 deducted: 9,003.08 owing.
    QTest::newRow("employment 150,000") << 14 << 1980 << 150000.0 << 0.0 << 0.0 << 3217.5 << 838.0 << 1049.12
                                        << 150000.0 << 0.0 << 30000.0 << 149162.0 << 29564.12 << 3210.69 << 26353.43
                                        << 12649.65 << 26353.43 << 0.0 << 9003.08;
    // 200,000: net 199,162 is in the basic personal amount's reduction band:
    // 15,705 - 1,549 x (199,162 - 173,205) / 73,547 = 15,158.31.
    // Tax 8,380.05 + 11,452.53 + 61,472 x 26% = 15,982.72 + 25,957 x 29% = 7,527.53 -> 43,342.83;
    // credits (15,158.31 + 3,217.50 + 1,049.12 + 1,433) x 15% = 3,128.69; basic 40,214.14;
    // surtax 19,302.79; payable 59,516.93 against 40,000 deducted: 19,516.93 owing.
    QTest::newRow("employment 200,000") << 14 << 1980 << 200000.0 << 0.0 << 0.0 << 3217.5 << 838.0 << 1049.12
                                        << 200000.0 << 0.0 << 40000.0 << 199162.0 << 43342.83 << 3128.69 << 40214.14
                                        << 19302.79 << 40214.14 << 0.0 << 19516.93;
    // 300,000: net 299,162; tax 8,380.05 + 11,452.53 + 15,982.72 + 73,547 x 29% = 21,328.63
    // + 52,410 x 33% = 17,295.30 -> 74,439.23; credits (14,156 + 3,217.50 + 1,049.12 + 1,433) x 15% = 2,978.34;
    // basic 71,460.89; surtax 34,301.23 owing over the 71,460.89 deducted.
    QTest::newRow("employment 300,000") << 14 << 1980 << 300000.0 << 0.0 << 0.0 << 3217.5 << 838.0 << 1049.12
                                        << 300000.0 << 0.0 << 71460.89 << 299162.0 << 74439.23 << 2978.34 << 71460.89
                                        << 34301.23 << 71460.89 << 0.0 << 34301.23;
    // Born 1954 (70): pensions 45,000 + OAS 8,500 = net 53,500; age amount 8,790 - 15% x (53,500 - 44,325)
    // = 7,413.75; pension amount 2,000; tax 53,500 x 15% = 8,025.00;
    // credits (15,705 + 7,413.75 + 2,000) x 15% = 3,767.81; basic 4,257.19; surtax 2,043.45 owing.
    QTest::newRow("age and pension amounts") << 14 << 1954 << 0.0 << 45000.0 << 8500.0 << 0.0 << 0.0 << 0.0
                                             << 53500.0 << 0.0 << 4257.19 << 53500.0 << 8025.0 << 3767.81 << 4257.19
                                             << 2043.45 << 4257.19 << 0.0 << 2043.45;
    // Non-resident, 60,000 not taxable in any province: CPP base 56,500 x 4.95% = 2,796.75, enhanced 565;
    // EI 996.00; net 59,435; tax 8,380.05 + 3,568 x 20.5% = 731.44 -> 9,111.49;
    // credits (15,705 + 2,796.75 + 996 + 1,433) x 15% = 3,139.61; basic 5,971.88;
    // surtax 48% x 5,971.88 = 2,866.50; payable 8,838.38; 8,000 deducted leaves 838.38 owing.
    QTest::newRow("non-resident surtax") << 14 << 1980 << 60000.0 << 0.0 << 0.0 << 2796.75 << 565.0 << 996.0 << 0.0
                                         << 59435.0 << 8000.0 << 59435.0 << 9111.49 << 3139.61 << 5971.88 << 2866.50
                                         << 5971.88 << 0.0 << 838.38;
    // Half the taxable income earned in a province: no provincial tax is figured for a non-resident
    // return, so the surtax stays on all of it, 2,866.50; payable 8,838.38 against 7,405.13: 1,433.25 owing.
    QTest::newRow("income earned in a province keeps the surtax") << 14 << 1980 << 60000.0 << 0.0 << 0.0 << 2796.75
                                                                  << 565.0 << 996.0 << 29717.5 << 0.0 << 7405.13
                                                                  << 59435.0 << 9111.49 << 3139.61 << 5971.88
                                                                  << 2866.50 << 5971.88 << 0.0 << 1433.25;
    // Same person with 20,000 of income abroad: 59,435 / 79,435 = 74.8% < 90%, so only CPP and EI count
    // (s. 118.94 takes the Canada employment amount away): (2,796.75 + 996) x 15% = 568.91;
    // basic 9,111.49 - 568.91 = 8,542.58; surtax 48% = 4,100.44 owing.
    QTest::newRow("fails the 90% world-income test") << 14 << 1980 << 60000.0 << 0.0 << 0.0 << 2796.75 << 565.0
                                                     << 996.0 << 60000.0 << 79435.0 << 8542.58 << 59435.0 << 9111.49
                                                     << 568.91 << 8542.58 << 4100.44 << 8542.58 << 0.0 << 4100.44;
    // 95% Canadian (59,435 / 62,563.16) keeps every credit; surtax 2,866.50 owing.
    QTest::newRow("passes the 90% world-income test") << 14 << 1980 << 60000.0 << 0.0 << 0.0 << 2796.75 << 565.0
                                                      << 996.0 << 60000.0 << 62563.16 << 5971.88 << 59435.0
                                                      << 9111.49 << 3139.61 << 5971.88 << 2866.50 << 5971.88 << 0.0
                                                      << 2866.50;
}

void TestT1Calc::federalTax()
{
    QFETCH(int, jurisdiction);
    QFETCH(int, birthYear);
    QFETCH(double, employment);
    QFETCH(double, pensions);
    QFETCH(double, oas);
    QFETCH(double, cpp30800);
    QFETCH(double, cpp22215);
    QFETCH(double, ei31200);
    QFETCH(double, inProvince);
    QFETCH(double, world);
    QFETCH(double, taxDeducted);

    TaxData_T1New t1;
    t1.setMainTaxProvince(ENUMTYPE_PROVINCE(jurisdiction));
    t1.provinceOfResidence = jurisdiction;
    t1.dateOfBirth = QDate(birthYear, 7, 1);
    t1.maritalStatus = 5;
    t1.employmentIncome = employment;
    t1.otherPensions = pensions;
    t1.eligiblePensionIncome = pensions;
    t1.oasPension = oas;
    t1.cppEmploymentCredit = cpp30800;
    t1.cppEnhancedDeduction = cpp22215;
    t1.eiPremiums = ei31200;
    t1.incomeTaxableInProvince = inProvince;
    t1.worldNetIncome = world;
    t1.taxDeducted = taxDeducted;
    t1.CalculatePass();

    QCOMPARE(t1.totalIncome.value(), employment + pensions + oas);
    QTEST(t1.netIncome.value(), "net");
    QTEST(t1.taxableIncome.value(), "net");
    QTEST(t1.taxOnTaxableIncome.value(), "taxOnIncome");
    QTEST(t1.allowedCredits.value(), "credits");
    QTEST(t1.basicFederalTax.value(), "basicTax");
    QTEST(t1.nonResidentSurtax.value(), "surtax");
    QTEST(t1.netFederalTax.value(), "netFederal");
    QCOMPARE(t1.totalTaxDeducted.value(), taxDeducted);
    QTEST(t1.refund.value(), "refund");
    QTEST(t1.balanceOwing.value(), "owing");
    QFETCH(double, refund);
    QFETCH(double, owing);
    QCOMPARE(t1.balance.value(), owing - refund);

    double lines[TaxData_T1New::kCreditLines];
    t1.GetCreditLines(lines);
    QCOMPARE(lines[0], t1.basicPersonalAmount.value());
    QCOMPARE(lines[32], t1.totalNonRefundableCredits.value());
    QCOMPARE(lines[37], t1.minimumTaxCarryOver.value());

    // Calculating again changes nothing.
    TaxData_T1New again;
    again = t1;
    again.CalculatePass();
    QVERIFY(!again.IsDifferent(&t1));
}

// The Schedule A/B path the calculation takes gives the same allowed credits
// as the T1's own world-income test.
void TestT1Calc::worldIncomeTestThroughScheduleB()
{
    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_NR);
    t1.dateOfBirth = QDate(1980, 1, 1);
    t1.employmentIncome = 60000.0;
    t1.cppEmploymentCredit = 2796.75;
    t1.cppEnhancedDeduction = 565.0;
    t1.eiPremiums = 996.0;
    t1.CalculatePass();

    TaxData_SchA_B ab;
    ab.netIncome = t1.netIncome.value();
    ab.foreignEmployment = 20000.0;
    ab.CalculateSchA();
    QCOMPARE(ab.worldNetIncome.value(), 79435.0);
    ab.totalCredits = t1.totalNonRefundableCredits.value();
    ab.sevenCredits = t1.NonResidentCreditBaseAmounts();
    ab.tuitionCredits = t1.tuitionAmount.value();
    ab.donationCredit = t1.donationCredit.value();
    ab.CalculateSchB();
    QVERIFY(!ab.isF350MaybeRate90());
    // (2,796.75 + 996) x 15% = 568.91: no Canada employment amount below 90%.
    QCOMPARE(ab.GetF350CaculatedUnderRate90(), 568.91);

    t1.worldNetIncome = ab.worldNetIncome.value();
    t1.CalculatePass();
    QCOMPARE(t1.allowedCredits.value(), ab.GetF350CaculatedUnderRate90());

    // Below the threshold by a cent still fails; at 90% exactly passes.
    ab.foreignEmployment = 59435.0 / 0.9 - 59435.0; // world 66,038.89: exactly 90%
    ab.CalculateSchA();
    ab.CalculateSchB();
    QVERIFY(ab.isF350MaybeRate90());
    QCOMPARE(ab.allowedCredits.value(), ab.totalCredits.value());
}

void TestT1Calc::worldIncomeTestBoundary_data()
{
    QTest::addColumn<double>("reported"); // net income on the return, of a net world income of 100,000
    QTest::addColumn<bool>("passes");
    QTest::newRow("89.99%") << 89990.0 << false;
    QTest::newRow("90% exactly") << 90000.0 << true;
    QTest::newRow("90.01%") << 90010.0 << true;
    QTest::newRow("a cent short") << 89999.99 << false;
}

// The T1 and Schedule B answer the 90% test alike at its boundary.
void TestT1Calc::worldIncomeTestBoundary()
{
    QFETCH(double, reported);
    QFETCH(bool, passes);
    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_NR);
    t1.netIncome = reported;
    t1.worldNetIncome = 100000.0;
    QCOMPARE(t1.PassesWorldIncomeTest(), passes);

    TaxData_SchA_B ab;
    ab.netIncome = reported;
    ab.worldNetIncome = 100000.0;
    ab.totalCredits = 3000.0;
    ab.sevenCredits = 4000.0; // 600.00 at 15% below 90%
    ab.CalculateSchB();
    QCOMPARE(ab.isF350MaybeRate90(), passes);
    QCOMPARE(ab.allowedCredits.value(), passes ? 3000.0 : 600.0);
}

// The calculation steps call the T1's members one by one, with figures from
// other forms arriving in between; the result matches the whole-form pass.
void TestT1Calc::stepOrderAndScheduleEight()
{
    TaxData_Sch8_14 s8;
    s8.pensionableEarnings = 40000.0;
    s8.contributionsDeducted = 2171.75; // 36,500 x 5.95%
    s8.Calculate01();

    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_NR);
    t1.dateOfBirth = QDate(1980, 1, 1);
    t1.employmentIncome = 40000.0;
    t1.incomeTaxableInProvince = 40000.0;
    t1.eiPremiums = 664.0;
    s8.getCPPRelatedAmounts(&t1);
    t1.CalculatePass();
    QCOMPARE(t1.cppEmploymentCredit.value(), 1806.75);
    QCOMPARE(t1.basicFederalTax.value(), 3003.94); // as the 40,000 row of the table

    // 100 of tax on split income taken after the first step still counts.
    t1.CalculateFedTax1stStep();
    t1.splitIncomeTax = 100.0;
    t1.CalculateField404();
    t1.CalculateField429AndNonResiSurTax();
    QCOMPARE(t1.basicFederalTax.value(), 3103.94);
    QVERIFY(!t1.IsNonRefTaxCreditAllUsed());
}

void TestT1Calc::status_data()
{
    QTest::addColumn<QDate>("bankrupt");
    QTest::addColumn<int>("post");
    QTest::addColumn<QDate>("entry");
    QTest::addColumn<QDate>("departure");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("prorate");
    QTest::addColumn<int>("daysForCredits");

    QTest::newRow("not bankrupt") << QDate() << 0 << QDate() << QDate() << 366 << 12 << false << 366;
    QTest::newRow("bankrupt last year") << QDate(2023, 5, 1) << 0 << QDate() << QDate() << 366 << 12 << false << 366;
    // January 1 to June 30 (the bankruptcy on July 1): 182 days of 2024, 6 months.
    QTest::newRow("before the bankruptcy") << QDate(2024, 7, 1) << 0 << QDate() << QDate() << 182 << 6 << false << 182;
    // July 1 to December 31: 184 days, 6 months.
    QTest::newRow("after the bankruptcy") << QDate(2024, 7, 1) << 1 << QDate() << QDate() << 184 << 6 << false << 184;
    // Arrived March 1: March 1 to December 31 is 306 days.
    QTest::newRow("immigrant") << QDate() << 0 << QDate(2024, 3, 1) << QDate() << 366 << 12 << true << 306;
    QTest::newRow("arrived January 1") << QDate() << 0 << QDate(2024, 1, 1) << QDate() << 366 << 12 << false << 366;
    // Left on April 30: January 1 to April 30 is 121 days.
    QTest::newRow("emigrant") << QDate() << 0 << QDate() << QDate(2024, 4, 30) << 366 << 12 << true << 121;
}

void TestT1Calc::status()
{
    QFETCH(QDate, bankrupt);
    QFETCH(int, post);
    QFETCH(QDate, entry);
    QFETCH(QDate, departure);

    TaxData_T1New t1;
    t1.bankruptDate = bankrupt;
    t1.postBankruptReturn = post;
    t1.entryDate = entry;
    t1.departureDate = departure;
    QTEST(t1.GetBankruptDaysInTaxYear(), "days");
    QTEST(t1.GetBankruptMonthsInTaxYear(), "months");
    QTEST(t1.shouldProrateAsImmigrant(), "prorate");
    t1.CalculatePass();
    QTEST(int(t1.daysForCredits), "daysForCredits");

    // The basic personal amount follows the days the person claims for.
    const int daysForCredits = t1.daysForCredits;
    QCOMPARE(t1.basicPersonalAmount.value(), std::round(15705.0 * daysForCredits / 366 * 100) / 100);
}

void TestT1Calc::names()
{
    TaxData_T1New t1;
    t1.firstName = "  Jean Paul ";
    t1.lastName = "Roy";
    CString first, second, full;
    t1.GetFirstName(first, second);
    QCOMPARE(QString(first), QStringLiteral("Jean"));
    QCOMPARE(QString(second), QStringLiteral("Paul"));
    t1.firstName = "Anne";
    t1.GetFirstName(first, second);
    QCOMPARE(QString(first), QStringLiteral("Anne"));
    QVERIFY(second.isEmpty());
    t1.ConstructFullName(full);
    QCOMPARE(QString(full), QStringLiteral("Anne Roy"));

    t1.dateOfBirth = QDate(1959, 12, 31);
    QCOMPARE(t1.GetAge(), 65);
    QVERIFY(t1.IsAgeNotUnder65());
    QCOMPARE(t1.GetBirthMonth(), 12);
    t1.dateOfBirth = QDate(2007, 1, 1);
    QCOMPARE(t1.GetAge(), 17);
    QVERIFY(t1.IsAgeUnder18());
    t1.dateOfBirth = QDate();
    QCOMPARE(t1.GetAge(), -1);
    QVERIFY(!t1.IsAgeUnder18() && !t1.IsAgeNotUnder65());

    QCOMPARE(t1.GetMaritalStatus(), -1);
    QVERIFY(!t1.HasSpouse());
    t1.SetMaritalStatus(1);
    QVERIFY(t1.HasSpouse());
    t1.SetMaritalStatus(2);
    QVERIFY(!t1.HasSpouse());

    t1.addressLine1 = "12 Rue Haute";
    t1.city = "Lyon";
    t1.foreignAddress = 1;
    t1.country = "FRA";
    CString addr;
    t1.GetFullAddressWithoutPostcode(0, addr);
    QCOMPARE(QString(addr), QStringLiteral("12 Rue Haute, Lyon, FRA"));
    t1.GetFullAddressWithoutPostcode(10, addr);
    QCOMPARE(QString(addr), QStringLiteral("12 Rue Haute\nLyon, FRA"));
    t1.GetFullAddressWithoutPostcode(11, addr);
    QCOMPARE(QString(addr), QStringLiteral("12 Rue Haute"));

    TaxData_T1New spouse;
    spouse.SyncWithSpouseMailingAddr(&t1);
    QCOMPARE(QString(spouse.city.value()), QStringLiteral("Lyon"));
    QCOMPARE(QString(spouse.country.value()), QStringLiteral("FRA"));
}

// The age amount of a spouse and the spouse's income at the lowest rate.
// Line 12010 is the taxable amount of dividends other than eligible; line 41700
// takes the minimum tax when it is larger, and the surtax then follows it.
void TestT1Calc::dividendLineAndMinimumTax()
{
    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_NR);
    t1.dateOfBirth = QDate(1980, 1, 1);
    t1.employmentIncome = 60000.0;
    t1.cppEmploymentCredit = 2796.75;
    t1.cppEnhancedDeduction = 565.0;
    t1.eiPremiums = 996.0;
    t1.taxableDividends = 2530.0; // eligible 1,000 x 1.38 + other 1,000 x 1.15
    t1.eligibleDividends = 1380.0;
    t1.CalculatePass();
    QCOMPARE(t1.otherDividends.value(), 1150.0);

    // Net 62,530 - 565 = 61,965; tax 8,380.05 + 6,098 x 20.5% (1,250.09) = 9,630.14;
    // credits 3,139.61; dividend credit 1,380 x 15.0198% + 1,150 x 9.0301% = 311.12;
    // line 41600 = 6,179.41.
    QCOMPARE(t1.line41600.value(), 6179.41);
    t1.minimumTaxAmount = 7000.0;
    t1.CalculateField429AndNonResiSurTax();
    t1.CalculateField417(true);
    QCOMPARE(t1.line41700.value(), 7000.0);
    QCOMPARE(t1.nonResidentSurtax.value(), 3360.0); // 48% of the minimum tax
    t1.minimumTaxAmount = 5000.0; // smaller: the regular tax stays, and its surtax
    t1.CalculateField429AndNonResiSurTax();
    t1.CalculateField417(true);
    QCOMPARE(t1.line41700.value(), 6179.41);
    QCOMPARE(t1.nonResidentSurtax.value(), 2966.12); // 48% x 6,179.41
    t1.CalculateField417(false); // no T691: line 41600 whatever the figure
    QCOMPARE(t1.line41700.value(), 6179.41);
}

void TestT1Calc::spouseTransferFigure()
{
    // 8,790 - 15% x (50,000 - 44,325) = 7,938.75.
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(true, 50000, 366, 366, 8790.0, 44325.0, 0.15), 7938.75);
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(true, 44325, 366, 366, 8790.0, 44325.0, 0.15), 8790.0);
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(false, 1000, 366, 366, 8790.0, 44325.0, 0.15), 0.0);
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(true, 103000, 366, 366, 8790.0, 44325.0, 0.15), 0.0);

    double tax = 0;
    QCOMPARE(TaxData_T1New::m_taxStairs.CalcAlgoForSpouseF260S2(30000, tax), 30000.0);
    QCOMPARE(tax, 4500.0);
    // 80,001: tax 8,380.05 + 24,134 x 20.5% = 4,947.47 -> 13,327.52; / 15% = 88,850.13.
    QCOMPARE(TaxData_T1New::m_taxStairs.CalcAlgoForSpouseF260S2(80001, tax), 88850.13);
    QCOMPARE(tax, 13327.52);

    std::list<double> thresholds;
    TaxData_T1New t1;
    t1.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{55867, 111733, 173205, 246752}));
}

void TestT1Calc::t1159()
{
    TaxData_T1159 f;
    f.firstName = "Hans";
    f.lastName = "Meyer";
    f.sin = "046454286";
    f.netRental = 9000.0;
    f.nr4TaxWithheld = 6000.0;
    QVERIFY(f.Calculate01(true));
    // 9,000 x 15% = 1,350.00; surtax 48% = 648.00; total 1,998.00; refund 6,000 - 1,998 = 4,002.00.
    QCOMPARE(f.federalTax.value(), 1350.0);
    QCOMPARE(f.surtax.value(), 648.0);
    QCOMPARE(f.refund.value(), 4002.0);
    QCOMPARE(f.balanceOwing.value(), 0.0);

    CString s;
    QVERIFY(f.getFedStringClaimed(17, s));
    QCOMPARE(QString(s), QStringLiteral("Hans Meyer"));
    QVERIFY(f.getFedStringClaimed(1, s));
    QCOMPARE(QString(s), QStringLiteral("046454286"));
    QVERIFY(!f.getFedStringClaimed(2, s));
    double a = 0;
    QVERIFY(f.getFedAmountClaimed(484, a));
    QCOMPARE(a, 4002.0);
    QVERIFY(f.getFedAmountClaimed(483, a));
    QCOMPARE(a, -4002.0);
    QVERIFY(!f.getFedAmountClaimed(303, a));

    f.netRental = -500.0; // a loss is not taxed
    f.Calculate01(true);
    QCOMPARE(f.totalTax.value(), 0.0);
}

// The summary's password is typed on the form but never written with it.
void TestT1Calc::summaryPasswordStaysOutOfRecord()
{
    TaxData_T1KSNew ks;
    ks.FillTestValues();
    ks.password = "S3cret-Pass";
    QByteArray bytes;
    {
        MyDataStream ar(&bytes, true);
        QVERIFY(ks.Serialize(66098, CString(), ar));
    }
    QVERIFY(!bytes.contains("S3cret"));
    QByteArray be; // big-endian UTF-16, as the stream writes texts
    for (QChar c : QStringLiteral("S3cret")) {
        be.append(char(c.unicode() >> 8));
        be.append(char(c.unicode() & 0xff));
    }
    QVERIFY(!bytes.contains(be));

    // resetT1Part keeps the password and the own-entry flags.
    ks.ccbOwnEntry = 1;
    ks.caiFlag = 1;
    ks.resetT1Part();
    QCOMPARE(QString(ks.password.value()), QStringLiteral("S3cret-Pass"));
    QCOMPARE(int(ks.ccbOwnEntry), 1);
    QCOMPARE(int(ks.caiFlag), 1);
    QVERIFY(ks.firstName.value().isEmpty());

    // Average rate and refund from what the update copied in.
    ks.totalIncome = 50000.0;
    ks.totalPayable = 7500.0;
    ks.balance = -250.0;
    ks.Calculate01();
    QCOMPARE(ks.averageTaxRate.value(), 15.0);
    QCOMPARE(ks.refund.value(), 250.0);
    QCOMPARE(int(ks.noBalanceFlag), 1);
    ks.totalIncome = 0.005;
    ks.Calculate01();
    QCOMPARE(ks.averageTaxRate.value(), 0.0);

    // Type 93 copied into 159 keeps its own type.
    TaxData_T1KSNew amended(159);
    amended = ks;
    QCOMPARE(int(amended.getType()), 159);
    QCOMPARE(amended.totalPayable.value(), 7500.0);
}

void TestT1Calc::centsRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("negative"); // the sign bit of the result
    // Halves that binary holds exactly go away from zero: 0.125 * 100 = 12.5 -> 13.
    QTest::newRow("half up") << 0.125 << 0.13 << false;
    QTest::newRow("half down") << -0.125 << -0.13 << true;
    QTest::newRow("half up 2") << 0.375 << 0.38 << false; // 37.5 -> 38
    QTest::newRow("below half") << 1.234 << 1.23 << false; // 123.4 -> 123
    QTest::newRow("above half") << -7.777 << -7.78 << true; // -777.7 -> -778
    // Under half a cent: zero, keeping the sign as std::round does.
    QTest::newRow("tiny") << 0.004 << 0.0 << false;
    QTest::newRow("tiny negative") << -0.004 << 0.0 << true;
    // 1e13 + 0.125 is exact; x 100 = 1000000000000012.5 (exact below 2^52) -> ...13.
    QTest::newRow("large half") << 10000000000000.125 << 10000000000000.13 << false;
    // 1e15 x 100 lies beyond 2^52, where every double is whole.
    QTest::newRow("beyond 2^52") << 1e15 << 1e15 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                              << std::numeric_limits<double>::infinity() << false;
}

void TestT1Calc::centsRounding()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(bool, negative);
    const double r = TaxParams2024::cents(value);
    QCOMPARE(r, expected);
    QCOMPARE(std::signbit(r), negative);
}

void TestT1Calc::centsMatchesLibraryRoundToTheBit()
{
    QVERIFY(std::isnan(TaxParams2024::cents(std::numeric_limits<double>::quiet_NaN())));
    auto same = [](double v) {
        const double a = TaxParams2024::cents(v);
        const double b = std::round(v * 100.0) / 100.0;
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    // Every half cent from -1000 to 1000 (and its neighbours), then values
    // spread over the whole amount range and around 2^52 / 100.
    for (int n = -200000; n <= 200000; ++n) {
        const double v = n / 200.0;
        for (double w : {v, std::nextafter(v, -1e300), std::nextafter(v, 1e300)})
            if (!same(w))
                QFAIL(qPrintable(QStringLiteral("differs at %1").arg(w, 0, 'g', 17)));
    }
    QRandomGenerator gen(15);
    for (int i = 0; i < 100000; ++i) {
        const double v = (gen.generateDouble() * 2 - 1) * std::pow(10.0, gen.bounded(15));
        if (!same(v))
            QFAIL(qPrintable(QStringLiteral("differs at %1").arg(v, 0, 'g', 17)));
    }
    for (double v = 45035996273704.0; v < 45035996273706.0; v += 0.0078125)
        if (!same(v) || !same(-v))
            QFAIL(qPrintable(QStringLiteral("differs at %1").arg(v, 0, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestT1Calc)
#include "tst_t1calc.moc"
