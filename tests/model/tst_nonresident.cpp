// Whole non-resident returns through the calculation: the 90% world-income
// test of Schedules A and B, tuition below 90%, the section 217 election
// (Schedule C) with NR4 slips by income code, Part XIII income on Schedule A,
// the OAS recovery on net world income and the T1159 result line. Every
// figure is worked out by hand from the 2024 amounts in the comments.
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "support/ReturnBuilder.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_NR4.h"
#include "MyDataStream.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <memory>

namespace {
// A person born in 1980 (1954 where the text says so), single, with the
// statements of the text after the T1 and Schedule A lines.
QString nonResident(int jurisdiction, const QString &t1Sets, const QString &rest)
{
    return QStringLiteral("jurisdiction %1\nform 1\nset firstName Ann\nset lastName Lee\nset maritalStatus 5\n%2\n%3\n")
        .arg(jurisdiction)
        .arg(t1Sets, rest);
}

// 60,000 of employment on a T4: CPP (60,000 - 3,500) x 4.95% = 2,796.75 plus
// the enhanced 1% = 565.00 (box 16 3,361.75); EI 60,000 x 1.66% = 996.00.
const char *kT4Of60000 = "slip 1\nset box14 60000\nset box16 3361.75\nset box18 996\nset box22 12000\n";
} // namespace

class TestNonResident : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wholeReturn_data();
    void wholeReturn();
    void oasRecoveryOnWorldIncome();
    void t1159ResultLine_data();
    void t1159ResultLine();
    void earlierRecordsRead();
};

void TestNonResident::wholeReturn_data()
{
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<QString>("t1");       // T1 statements
    QTest::addColumn<QString>("rest");     // slips and other forms
    QTest::addColumn<double>("foreign");   // Schedule A: employment outside Canada
    QTest::addColumn<double>("net");       // 23600
    QTest::addColumn<double>("world");     // Schedule A net world income
    QTest::addColumn<double>("credits");   // allowed (Schedule B)
    QTest::addColumn<double>("fedTax");    // 40400, with the section 217 adjustment
    QTest::addColumn<double>("basicTax");  // 42900
    QTest::addColumn<double>("surtax");    // 48% of basic federal tax (nothing earned in a province)
    QTest::addColumn<double>("deducted");  // 43700
    QTest::addColumn<double>("balance");   // positive: owing

    const QString born1980 = QStringLiteral("set dateOfBirth 1980-01-01");
    const QString born1954 = QStringLiteral("set dateOfBirth 1954-07-01");
    const QString t4 = QString::fromLatin1(kT4Of60000);

    // Net 60,000 - 565 = 59,435; tax 55,867 x 15% = 8,380.05 + 3,568 x 20.5% = 731.44 -> 9,111.49.
    // Below 90% only CPP and EI count: (2,796.75 + 996) x 15% = 568.91 (no Canada employment
    // amount); basic 8,542.58; surtax 4,100.44; payable 12,643.02 less 12,000 deducted = 643.02 owing.
    // At 60%: world 59,435 / 0.6 = 99,058.33 (39,623.33 abroad).
    QTest::newRow("fails at 60%") << 14 << born1980 << t4 << 39623.33 << 59435.0 << 99058.33 << 568.91 << 9111.49
                                  << 8542.58 << 4100.44 << 12000.0 << 643.02;
    // At 89.9%: world 59,435 / 0.899 = 66,112.35; 59,435 / 66,112.35 = 89.8999...% still fails.
    QTest::newRow("fails at 89.9%") << 14 << born1980 << t4 << 6677.35 << 59435.0 << 66112.35 << 568.91
                                    << 9111.49 << 8542.58 << 4100.44 << 12000.0 << 643.02;
    // At 90%: world 66,038.89, of which 90% is 59,435.00 to the cent: every credit,
    // (15,705 + 2,796.75 + 996 + 1,433) x 15% = 3,139.61; basic 5,971.88; surtax 2,866.50;
    // payable 8,838.38 against 12,000: refund 3,161.62.
    QTest::newRow("passes at 90%") << 14 << born1980 << t4 << 6603.89 << 59435.0 << 66038.89 << 3139.61
                                   << 9111.49 << 5971.88 << 2866.50 << 12000.0 << -3161.62;
    // At 90.1%: world 59,435 / 0.901 = 65,965.59: the same.
    QTest::newRow("passes at 90.1%") << 14 << born1980 << t4 << 6530.59 << 59435.0 << 65965.59 << 3139.61
                                     << 9111.49 << 5971.88 << 2866.50 << 12000.0 << -3161.62;
    // A student: 20,000 employment, CPP 16,500 x 4.95% = 816.75 + 165.00, EI 332.00; net 19,835.
    // Schedule 11: credits before tuition 15,705 + 816.75 + 332 + 1,433 = 18,286.75, so 1,548.25 of
    // the 8,000 fees is claimed and 5,000 - 1,548.25 = 3,451.75 transferred to a parent.
    // World 39,835 (49.8%): (816.75 + 332 + 1,548.25) x 15% = 404.55, the transfer out not counted;
    // tax 2,975.25, basic 2,570.70, surtax 1,233.94; nothing deducted: 3,804.64 owing.
    QTest::newRow("tuition transferred out below 90%")
        << 14 << born1980
        << QString("slip 1\nset box14 20000\nset box16 981.75\nset box18 332\n"
                   "form 11\nset feesEntered 8000\nset transferWanted 5000\n")
        << 20000.0 << 19835.0 << 39835.0 << 404.55 << 2975.25 << 2570.70 << 1233.94 << 0.0 << 3804.64;
    // Section 217, born 1954: NR4 pension (39) 20,000, OAS (44) 8,000 and CPP (46) 6,000 with 25%
    // withheld (8,500 in all, claimed once on line 43700). Net = taxable = world = 34,000: every
    // credit, (15,705 + age 8,790 + pension 2,000) x 15% = 3,974.25; tax 5,100.00; no adjustment;
    // basic 1,125.75; surtax 540.36; payable 1,666.11: refund 6,833.89.
    const QString nr4s = QStringLiteral("slip 24\nset incomeCode 39\nset amtB 20000\nset amtC 5000\n"
                                        "set incomeCode2 44\nset amtD 8000\nset amtE 2000\n"
                                        "slip 24\nset incomeCode 46\nset amtB 6000\nset amtC 1500\n");
    QTest::newRow("section 217: pension, OAS and CPP") << 16 << born1954 << nr4s << 0.0 << 34000.0 << 34000.0
                                                       << 3974.25 << 5100.0 << 1125.75 << 540.36 << 8500.0
                                                       << -6833.89;
    // The same with 40,013 abroad: world 74,013 (45.9%). Schedule C: tax on 74,013 = 8,380.05
    // + 18,146 x 20.5% = 3,719.93 -> 12,099.98; on 34,000 at that rate 12,099.98 x 34,000 / 74,013
    // = 5,558.47, so 458.47 is added to the 5,100.00. Schedule B: the lesser of 15% x 34,000 = 5,100
    // and line 35000 (3,974.25, none of its lines disallowed). Basic 1,584.22; surtax 760.43; payable
    // 2,344.65: refund 6,155.35.
    QTest::newRow("section 217 below 90%") << 16 << born1954 << nr4s << 40013.0 << 34000.0 << 74013.0 << 3974.25
                                           << 5558.47 << 1584.22 << 760.43 << 8500.0 << -6155.35;
    // Jurisdiction 14: an NR4 with a pension (39) of 5,000 and a dividend (a code without a T1
    // line) of 10,000 is taxed finally at source: off the T1 and line 43700, on Schedule A.
    // World 59,435 + 15,000 = 74,435 (79.8%): the figures of the 60% row.
    QTest::newRow("NR4 dividend on jurisdiction 14")
        << 14 << born1980
        << t4 + "slip 24\nset incomeCode 39\nset amtB 5000\nset amtC 1250\nset amtD 10000\nset amtE 2500\n" << 0.0
        << 59435.0 << 74435.0 << 568.91 << 9111.49 << 8542.58 << 4100.44 << 12000.0 << 643.02;
}

namespace {
// The return of the text, calculated with the Schedule A foreign amount set.
std::unique_ptr<CFamilyTaxData> calculated(const QString &text, double foreign, QString &error)
{
    std::unique_ptr<CFamilyTaxData> fam(ReturnBuilder::build(text, &error));
    if (!fam)
        return fam;
    // Schedule A/B is made by the first calculation on jurisdictions 14 and 16.
    fam->Calculate(FROM_NONE, nullptr);
    if (auto *ab = dynamic_cast<TaxData_SchA_B *>(fam->getTaxpayer()->GetFormData(FORM_SCH_AB, false)))
        ab->foreignEmployment = foreign;
    fam->Calculate(FROM_NONE, nullptr);
    return fam;
}
} // namespace

void TestNonResident::wholeReturn()
{
    QFETCH(int, jurisdiction);
    QFETCH(QString, t1);
    QFETCH(QString, rest);
    QFETCH(double, foreign);
    QString error;
    std::unique_ptr<CFamilyTaxData> fam = calculated(nonResident(jurisdiction, t1, rest), foreign, error);
    QVERIFY2(fam, qPrintable(error));
    IndividualTaxData *p = fam->getTaxpayer();
    auto *ab = dynamic_cast<TaxData_SchA_B *>(p->GetFormData(FORM_SCH_AB, false));
    auto *t = dynamic_cast<TaxData_T1New *>(p->GetFormData(FORM_T1, false));
    QVERIFY(ab && t);
    QTEST(t->netIncome.value(), "net");
    QTEST(ab->worldNetIncome.value(), "world");
    QTEST(t->allowedCredits.value(), "credits");
    QTEST(t->federalTax.value(), "fedTax");
    QTEST(t->basicFederalTax.value(), "basicTax");
    QTEST(t->nonResidentSurtax.value(), "surtax");
    QTEST(t->totalTaxDeducted.value(), "deducted");
    QTEST(t->balance.value(), "balance");
}

// Born 1954, section 217: NR4 pension (39) 80,000 and OAS (44) 8,000, 20,000
// abroad. Income before line 23500 is 88,000, below the 90,997 threshold,
// but net world income is 108,000: recovery 15% x (108,000 - 90,997)
// = 2,550.45 (less than the 8,000 of OAS); net income 85,449.55.
void TestNonResident::oasRecoveryOnWorldIncome()
{
    QString error;
    std::unique_ptr<CFamilyTaxData> fam = calculated(
        nonResident(16, "set dateOfBirth 1954-07-01",
                    "slip 24\nset incomeCode 39\nset amtB 80000\nset incomeCode2 44\nset amtD 8000\n"),
        20000.0, error);
    QVERIFY2(fam, qPrintable(error));
    auto *t = dynamic_cast<TaxData_T1New *>(fam->getTaxpayer()->GetFormData(FORM_T1, false));
    QVERIFY(t);
    QCOMPARE(t->totalIncome.value(), 88000.0);
    QCOMPARE(t->socialBenefitsRepayment.value(), 2550.45);
    QCOMPARE(t->netIncome.value(), 85449.55);
}

// Jurisdiction 15: the status line (and so the batch result) of the T1159.
void TestNonResident::t1159ResultLine_data()
{
    QTest::addColumn<QString>("amounts");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("result");
    // 9,000 x 15% = 1,350.00; surtax 48% = 648.00; 6,000 withheld: refund 6,000 - 1,998 = 4,002.00.
    QTest::newRow("refund") << "set netRental 9000\nset nr4TaxWithheld 6000\n"
                            << "[Net Rental Income]=9000.00 [Federal Tax]=1350.00 [Surtax]=648.00 "
                               "[Tax Withheld]=6000.00 [Refund]=4002.00"
                            << "Hans [Refund: 4002.00]";
    // 65,867: 8,380.05 + 10,000 x 20.5% = 10,430.05; surtax 5,006.42; 15,436.47 less 1,000 paid.
    QTest::newRow("balance due") << "set netRental 65867\nset instalmentsPaid 1000\n"
                                 << "[Net Rental Income]=65867.00 [Federal Tax]=10430.05 [Surtax]=5006.42 "
                                    "[Tax Withheld]=0.00 [Balance Due]=14436.47"
                                 << "Hans [Bal. Due: 14436.47]";
}

void TestNonResident::t1159ResultLine()
{
    QFETCH(QString, amounts);
    QString error;
    std::unique_ptr<CFamilyTaxData> fam(ReturnBuilder::build(
        "jurisdiction 15\nform 161\nset firstName Hans\nset lastName Meyer\nset ownEntry 1\n" + amounts, &error));
    QVERIFY2(fam, qPrintable(error));
    fam->Calculate(FROM_NONE, nullptr);
    QTEST(QString(fam->GetReturnStatusString(0)), "status");
    CString tp, sp, family;
    fam->getFamilyResult(tp, sp, family);
    QTEST(QString(tp), "result");
}

namespace {
// A record as an earlier build wrote it: the flag byte, the count, then the
// fields it held (kind byte, attributes, value).
QByteArray earlierRecord(const std::vector<CBaseField *> &fields)
{
    QByteArray bytes;
    MyDataStream ar(&bytes, true);
    ar << quint8(0) << qint32(fields.size());
    for (CBaseField *f : fields) {
        ar << quint8(f->kind());
        f->write(ar);
    }
    return bytes;
}
} // namespace

// An NR4 slip and a Schedule A/B stored before the income codes and the lines
// of Canadian-source income off the return read into the right fields; the
// slip takes the code that keeps its amounts on line 13000, as they were.
void TestNonResident::earlierRecordsRead()
{
    TaxData_Slip_NR4 old;
    old.payerName = "Acme";
    old.currency = "USD";
    old.amtA = 1.25;
    old.amtB = 1000.0;
    old.amtC = 250.0;
    old.amtD = 400.0;
    old.amtE = 100.0;
    QByteArray bytes = earlierRecord({&old.payerName, &old.currency, &old.amtA, &old.amtB, &old.amtC, &old.amtD,
                                      &old.amtE, &old.amtBCad, &old.amtCCad, &old.amtDCad, &old.amtECad});
    {
        TaxData_Slip_NR4 slip;
        MyDataStream in(&bytes, false);
        QVERIFY(slip.Serialize(66098, CString(), in));
        QCOMPARE(QString(slip.payerName.value()), QStringLiteral("Acme"));
        QCOMPARE(QString(slip.currency.value()), QStringLiteral("USD"));
        QCOMPARE(slip.amtA.value(), 1.25);
        QCOMPARE(slip.amtB.value(), 1000.0);
        QCOMPARE(slip.amtE.value(), 100.0);
        QCOMPARE(slip.incomeCode.value(), 3);
        QCOMPARE(slip.incomeCode2.value(), 3);
        QCOMPARE(TaxData_Slip_NR4::lineForCode(slip.incomeCode, false), TaxData_Slip_NR4::Line13000);
    }
    // The current layout keeps its codes through a save.
    {
        TaxData_Slip_NR4 slip;
        slip.incomeCode = 46;
        slip.amtB = 6000.0;
        QByteArray now;
        MyDataStream out(&now, true);
        QVERIFY(slip.Serialize(66098, CString(), out));
        TaxData_Slip_NR4 back;
        MyDataStream in(&now, false);
        QVERIFY(back.Serialize(66098, CString(), in));
        QCOMPARE(back.incomeCode.value(), 46);
        QCOMPARE(back.incomeCode2.value(), 0);
        QCOMPARE(back.amtB.value(), 6000.0);
    }

    TaxData_SchA_B a;
    a.netIncome = 50000.0;
    a.foreignEmployment = 10000.0;
    a.foreignOther = 2000.0;
    a.donationCredit = 75.0;
    bytes = earlierRecord({&a.netIncome, &a.foreignEmployment, &a.foreignPension, &a.foreignBusiness,
                           &a.foreignInvestment, &a.foreignOther, &a.foreignDeductions, &a.foreignIncome,
                           &a.worldNetIncome, &a.canadianShare, &a.tuitionCredits, &a.donationCredit,
                           &a.totalCredits, &a.sevenCredits, &a.schCResult, &a.rate90, &a.creditsUnderRate90,
                           &a.allowedCredits});
    TaxData_SchA_B ab;
    MyDataStream in(&bytes, false);
    QVERIFY(ab.Serialize(66098, CString(), in));
    QCOMPARE(ab.foreignEmployment.value(), 10000.0);
    QCOMPARE(ab.foreignOther.value(), 2000.0);
    QCOMPARE(ab.donationCredit.value(), 75.0);
    QCOMPARE(ab.treatyExemptIncome.value(), 0.0);
    ab.CalculateSchA();
    QCOMPARE(ab.worldNetIncome.value(), 62000.0); // 50,000 + 10,000 + 2,000
}

QTEST_GUILESS_MAIN(TestNonResident)
#include "tst_nonresident.moc"
