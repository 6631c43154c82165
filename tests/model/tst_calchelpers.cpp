// Calculation helpers and the data the spouses of a coupled return exchange.
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include <QtTest>

namespace {
struct Person
{
    CFamilyTaxData fam{MODE_FROM_FILE};
    IndividualTaxData *p = fam.getTaxpayer();
    TaxData_T1New *t1;
    Person()
    {
        p->setProvince(PROV_NR);
        t1 = dynamic_cast<TaxData_T1New *>(p->GetFormData(FORM_T1, true));
    }
    void t4(int prov, double box16, double box17, double box26, int exempt = 0)
    {
        CTaxData_Form *s = p->NewSlipData(SLIP_T4, -1, 0)->pSlip;
        s->setValue("province", prov);
        s->setValue("box14", box26);
        s->setValue("box16", box16);
        s->setValue("box17", box17);
        s->setValue("box26", box26);
        s->setValue("cppExempt", exempt);
    }
};
} // namespace

class TestCalcHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pensionableEarnings();
    void selfEmploymentIncome();
    void pensionSplitReceiverCapped();
    void businessIncomeByPostalCode();
    void coupledExchange();
};

void TestCalcHelpers::pensionableEarnings()
{
    Person a;
    a.t4(PROV_QC, 0, 1500, 2500);
    a.t4(PROV_QC, 0, 1800, 4000);
    // Each Quebec slip is capped on its own: 2,500 + 3,000.
    QCOMPARE(a.p->getF50329(3000), 5500.0);
    QCOMPARE(a.p->getF50339(0), 0.0);
    // A Quebec slip with CPP in box 16 and no QPP counts only for CPP, like
    // a slip of another province; an exempt slip outside Quebec not at all.
    a.t4(PROV_QC, 900, 0, 1000);
    a.t4(PROV_ON, 700, 0, 2000);
    a.t4(PROV_ON, 0, 0, 5000, 1);
    QCOMPARE(a.p->getF50329(3000), 5500.0);
    QCOMPARE(a.p->getF50339(0), 3000.0);
}

void TestCalcHelpers::selfEmploymentIncome()
{
    Person a;
    QCOMPARE(a.p->CalculatedSelfEmpIncomeForF5532(), 0.0);
    CTaxData_Form *loss = a.p->NewFormDataItem(FORM_T2125, -1, true, 0, false)->pForm;
    QVERIFY(loss->setValue("netBusinessIncome", -800.0));
    CTaxData_Form *farm = a.p->NewFormDataItem(FORM_T1163, -1, true, 0, false)->pForm;
    QVERIFY(farm->setValue("incomeAmount", 1200.0));
    // The loss adds nothing.
    QCOMPARE(a.p->CalculatedSelfEmpIncomeForF5532(), 1200.0);
    a.t1->netBusiness = 500.0;
    a.t1->netFarming = -300.0; // a loss line is left out
    QCOMPARE(a.p->CalcF5532ForSch6OrRefMedSupp(1000), 500.0);
    QCOMPARE(a.p->CalcF5532ForSch6OrRefMedSupp(100), 0.0);
}

void TestCalcHelpers::pensionSplitReceiverCapped()
{
    Person a;
    auto *f = dynamic_cast<TaxData_T1032_New *>(a.p->GetFormData(FORM_T1032, true));
    QVERIFY(f);
    f->role = 1;
    f->electionFlag = 1;
    f->eligiblePension = 20000.0;
    f->electionAmount = 6000.0;
    a.p->_calculateT1032_step1();
    QCOMPARE(double(a.t1->splitPensionIncome), 6000.0);
    QCOMPARE(double(a.t1->splitPensionDeduction), 0.0);
    a.p->_calculateT1032_step2();
    QCOMPARE(double(a.t1->pensionIncomeAmount), 2000.0);
    // Another role clears every split figure.
    f->role = 2;
    a.p->_calculateT1032_step1();
    QCOMPARE(double(a.t1->splitPensionIncome), 0.0);
}

void TestCalcHelpers::businessIncomeByPostalCode()
{
    Person a;
    auto *t2203 = dynamic_cast<TaxData_T2203 *>(a.p->GetFormData(FORM_T2203, true));
    QVERIFY(t2203);
    auto *shortCode = dynamic_cast<TaxData_T2125_New *>(a.p->NewFormDataItem(FORM_T2125, -1, true, 0, false)->pForm);
    shortCode->businessPostalCode = "K1";
    auto *empty = dynamic_cast<TaxData_T2125_New *>(a.p->NewFormDataItem(FORM_T2125, -1, true, 0, false)->pForm);
    empty->businessPostalCode = "";
    auto *ontario = dynamic_cast<TaxData_T2125_New *>(a.p->NewFormDataItem(FORM_T2125, -1, true, 0, false)->pForm);
    ontario->businessPostalCode = "K1A 0B1";
    for (auto *f : {shortCode, empty, ontario}) {
        f->ownershipPercent = 100.0;
        f->grossSales = 1000.0;
        f->Calculate01();
    }
    a.p->_calculateT2203BusiIncome();
    // Each business nets its 1,000 of sales (no expenses, 100% owned). A postal
    // code that names no province (too short, or none) counts as outside
    // every province: 1,000 + 1,000 there, and 1,000 in Ontario (K).
    QCOMPARE(t2203->getBusiInc(PROV_NONE), 2000.0);
    QCOMPARE(t2203->getBusiInc(PROV_ON), 1000.0);
}

void TestCalcHelpers::coupledExchange()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer(), *sp = fam.getSpouse();
    tp->setProvince(PROV_NR);
    sp->setProvince(PROV_NR);
    auto *t1a = dynamic_cast<TaxData_T1New *>(tp->GetFormData(FORM_T1, true));
    auto *t1b = dynamic_cast<TaxData_T1New *>(sp->GetFormData(FORM_T1, true));
    t1a->firstName = "Jon";
    t1a->sin = "046454286";
    t1b->firstName = "Eva";
    t1b->lastName = "Lind";
    t1b->employmentIncome = 12000.0;
    auto *sch6 = dynamic_cast<TaxData_Sch6 *>(tp->GetFormData(FORM_SCH6, true));
    sch6->spouseFlag = 0;
    auto *ta = dynamic_cast<TaxData_T1032_New *>(tp->GetFormData(FORM_T1032, true));
    auto *tb = dynamic_cast<TaxData_T1032_New *>(sp->GetFormData(FORM_T1032, true));
    ta->role = 1;
    tb->role = 1;
    tb->electionAmount = 4321.0;
    fam.ExchangeCoupledTaxData(IndividualTaxData::CalcStep_Prepare);
    QCOMPARE(QString(CString(t1a->spouseFirstName)), QString("Eva"));
    QCOMPARE(QString(CString(t1b->spouseSin)), QString("046454286"));
    // The current person receives: the other becomes the transferring pensioner.
    QCOMPARE(int(tb->role), 0);
    QCOMPARE(double(ta->electionAmount), 4321.0);

    // Only one spouse holds Schedule 6: its spouse flag is set; it sees the
    // other's working income.
    fam.ExchangeCoupledTaxData(IndividualTaxData::CalcStep_FederalTax);
    QCOMPARE(int(sch6->spouseFlag), 1);
    QCOMPARE(double(sch6->spouseWorkingIncome), 12000.0);

    // Nothing is exchanged after step 6 or on a single return.
    std::vector<QString> log;
    fam.setCallLog(&log);
    fam.ExchangeCoupledTaxData(IndividualTaxData::CalcStep_Finish);
    sp->RemoveFormData(t1b, true, false);
    fam.ExchangeCoupledTaxData(IndividualTaxData::CalcStep_Prepare);
    QVERIFY(log.empty());
}

QTEST_GUILESS_MAIN(TestCalcHelpers)
#include "tst_calchelpers.moc"
