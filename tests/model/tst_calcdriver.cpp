// The calculation driver: order of the steps, exchanges and summary updates,
// linked copies of shared items, and step 0 of each person.
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include <QtTest>

namespace {
QStringList singlePass()
{
    QStringList l;
    for (int s = 0; s <= 6; ++s)
        l << QStringLiteral("tp:%1").arg(s);
    l << "t1ks:tp";
    return l;
}

// One pass of a coupled return: cur first with the changed type, the other
// with none, the exchange after steps 0 to 5 only.
QStringList coupledPass(const QString &cur, const QString &other, const QString &suffix)
{
    QStringList l;
    for (int s = 0; s <= 6; ++s) {
        l << QStringLiteral("%1:%2%3").arg(cur).arg(s).arg(suffix) << QStringLiteral("%1:%2").arg(other).arg(s);
        if (s < 6)
            l << QStringLiteral("exchange:%1").arg(s);
    }
    l << "t1ks:" + cur << "t1ks:" + other;
    return l;
}

QStringList toList(const std::vector<QString> &v) { return QStringList(v.begin(), v.end()); }

void makeCoupled(CFamilyTaxData &fam)
{
    fam.getTaxpayer()->setProvince(PROV_NR);
    fam.getSpouse()->setProvince(PROV_NR);
    fam.getTaxpayer()->GetFormData(FORM_T1, true);
    fam.getSpouse()->GetFormData(FORM_T1, true);
}
} // namespace

class TestCalcDriver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void singleReturnOrder();
    void coupledReturnOrder_data();
    void coupledReturnOrder();
    void t1159ReturnRunsOnce();
    void sharedSlipKeepsTwinInStep();
    void sharedFormFoundById();
    void sharedFormTwinCreatedWhenOtherHasNone();
};

void TestCalcDriver::singleReturnOrder()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    fam.getTaxpayer()->setProvince(PROV_NR);
    fam.getTaxpayer()->GetFormData(FORM_T1, true);
    std::vector<QString> log;
    fam.setCallLog(&log);
    QCOMPARE(fam.Calculate(FROM_NONE, nullptr), 0);
    // Fourteen step calls and two summary updates; the spouse record, which
    // exists, is never calculated.
    QCOMPARE(toList(log), singlePass() + singlePass());
    QCOMPARE(int(log.size()), 16);
}

void TestCalcDriver::coupledReturnOrder_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("withChange");
    QTest::newRow("taxpayer current, nothing changed") << int(CFamilyTaxData::kTaxpayer) << false;
    QTest::newRow("spouse current, form changed") << int(CFamilyTaxData::kSpouse) << true;
}

void TestCalcDriver::coupledReturnOrder()
{
    QFETCH(int, current);
    QFETCH(bool, withChange);
    CFamilyTaxData fam(MODE_FROM_FILE);
    makeCoupled(fam);
    fam.setCurIndv(current);
    CTaxData_Form *changed = withChange ? fam.getCurIndvTaxData()->GetFormData(FORM_SCH5, true) : nullptr;
    std::vector<QString> log;
    fam.setCallLog(&log);
    fam.Calculate(FROM_FORM, changed);
    const bool spouseFirst = current == CFamilyTaxData::kSpouse;
    const QString cur = spouseFirst ? "sp" : "tp", other = spouseFirst ? "tp" : "sp";
    const QString suffix = withChange ? QStringLiteral(" type=%1").arg(FORM_SCH5) : QString();
    const QStringList pass = coupledPass(cur, other, suffix);
    QCOMPARE(toList(log), pass + pass);
}

void TestCalcDriver::t1159ReturnRunsOnce()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    fam.getTaxpayer()->setProvince(PROV_NR_T1159);
    fam.getTaxpayer()->GetFormData(FORM_T1159, true);
    fam.getSpouse()->setProvince(PROV_NR_T1159);
    fam.getSpouse()->GetFormData(FORM_T1159, true);
    std::vector<QString> log;
    fam.setCallLog(&log);
    QCOMPARE(fam.Calculate(FROM_FORM, fam.getTaxpayer()->GetFormData(FORM_T1159, false)), 0);
    QCOMPARE(toList(log), QStringList{"tp:0"});
}

void TestCalcDriver::sharedSlipKeepsTwinInStep()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    makeCoupled(fam);
    IndividualTaxData *tp = fam.getTaxpayer(), *sp = fam.getSpouse();
    CTaxData_Form *slip = tp->NewSlipData(SLIP_T5, -1, 0)->pSlip;
    fam.ShareTaxSlipWithSpouse(slip, 0);
    STRUCT_SLIPDATA_ITEM_2004 *mine = tp->FindSlipItem(slip);
    QVERIFY(mine->sharedId > 0);
    STRUCT_SLIPDATA_ITEM_2004 *twin = sp->FindSlipItemById(mine->sharedId);
    QVERIFY(twin);
    // An unrelated T5 of the spouse stays as it is.
    CTaxData_Form *unrelated = sp->NewSlipData(SLIP_T5, -1, 0)->pSlip;

    QVERIFY(slip->setValue("box13", 640.0));
    fam.Calculate(FROM_SLIP, slip);
    QCOMPARE(twin->pSlip->value("box13").toDouble(), 640.0);
    QCOMPARE(unrelated->value("box13").toDouble(), 0.0);
    QCOMPARE(mine->sharedId, twin->id);

    // The twin deleted: the link is dropped at the next change.
    sp->RemoveSlipData(twin->pSlip);
    fam.Calculate(FROM_SLIP, slip);
    QCOMPARE(mine->sharedId, 0);
    QCOMPARE(sp->GetCountOfSlip(SLIP_T5), 1);
}

void TestCalcDriver::sharedFormFoundById()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    makeCoupled(fam);
    IndividualTaxData *tp = fam.getTaxpayer(), *sp = fam.getSpouse();
    STRUCT_FORMDATA_ITEM_2004 *mine = tp->NewFormDataItem(FORM_T776, -1, true, 0, false);
    fam.ShareTaxFormWithSpouse(mine->pForm, 0);
    const int twinId = mine->sharedId;
    QVERIFY(twinId > 0);
    // The spouse deletes the twin but keeps a statement of her own.
    STRUCT_FORMDATA_ITEM_2004 *own = sp->NewFormDataItem(FORM_T776, -1, true, 0, false);
    sp->RemoveFormData(sp->FindFormItemById(twinId)->pForm, true, false);
    const bool differedBefore = own->pForm->IsDifferent(mine->pForm);
    fam.Calculate(FROM_FORM, mine->pForm);
    // Her own statement is not taken for the twin; the link is dropped.
    QCOMPARE(mine->sharedId, 0);
    QCOMPARE(own->pForm->IsDifferent(mine->pForm), differedBefore);
    QCOMPARE(sp->GetCountOfForm(FORM_T776), 1);
}

void TestCalcDriver::sharedFormTwinCreatedWhenOtherHasNone()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    makeCoupled(fam);
    IndividualTaxData *tp = fam.getTaxpayer(), *sp = fam.getSpouse();
    STRUCT_FORMDATA_ITEM_2004 *mine = tp->NewFormDataItem(FORM_T2125, -1, true, 0, false);
    fam.ShareTaxFormWithSpouse(mine->pForm, 0);
    sp->RemoveFormData(sp->FindFormItemById(mine->sharedId)->pForm, true, false);
    QCOMPARE(sp->GetCountOfForm(FORM_T2125), 0);
    QVERIFY(mine->pForm->setValue("businessName", "Bakery"));
    fam.Calculate(FROM_FORM, mine->pForm);
    QCOMPARE(sp->GetCountOfForm(FORM_T2125), 1);
    STRUCT_FORMDATA_ITEM_2004 *twin = sp->FindFormItemById(mine->sharedId);
    QVERIFY(twin);
    QCOMPARE(twin->type, FORM_T2125);
    QCOMPARE(twin->sharedId, mine->id);
    QCOMPARE(twin->pForm->value("businessName").toString(), QString("Bakery"));
}

QTEST_GUILESS_MAIN(TestCalcDriver)
#include "tst_calcdriver.moc"
