// Step 0 of each person, the T1159-only calculation, the new-form pre-fill
// and the wizard bridge.
#include "CFamilyTaxData.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1DD.h"
#include "CWizData_Dependant.h"
#include "FieldChoices.h"
#include "FormTypes.h"
#include "MyDataStream.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1159.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_Wizard_General.h"
#include "AppServices.h"
#include "CT1AppConfig.h"
#include <QtTest>

namespace {
struct Return
{
    CFamilyTaxData fam{MODE_FROM_FILE};
    IndividualTaxData *p = fam.getTaxpayer();
    TaxData_T1New *t1 = nullptr;
    explicit Return(int prov = PROV_NR)
    {
        p->setProvince(prov);
        if (prov != PROV_NR_T1159)
            t1 = dynamic_cast<TaxData_T1New *>(p->GetFormData(FORM_T1, true));
    }
    template <class T> T *add(ENUMTYPE_FORM type)
    {
        return dynamic_cast<T *>(p->NewFormDataItem(type, -1, true, 0, true)->pForm);
    }
};

QByteArray recordOf(CTaxData_Form *f)
{
    QByteArray bytes;
    MyDataStream ar(&bytes, true);
    f->Serialize(IndividualTaxData::kDataVersion, CString(), ar);
    return bytes;
}
} // namespace

class TestCalcPrepare : public QObject
{
    Q_OBJECT
    CT1AppConfig m_cfg;
private Q_SLOTS:
    void init();
    void cleanup() { AppServices::setConfig(nullptr); }
    void sinNormalised_data();
    void sinNormalised();
    void t183EfileNumber_data();
    void t183EfileNumber();
    void noPasswordInFilingForms();
    void bankingTextsFollowT1DD();
    void automaticPensionPlanForms();
    void t1159RentalSums_data();
    void t1159RentalSums();
    void prefillStatements();
    void prefillT1159OnlyReturn();
    void preparerCityLine_data();
    void preparerCityLine();
    void prefillRc71AndSchedule6();
    void wizardDependantNamesAndAmounts();
    void wizardDonationCreatesSchedule9();
    void wizardAnswersMeanTheSameOnTheT1();
};

void TestCalcPrepare::init()
{
    m_cfg.BusinessName = "Tax Shop";
    m_cfg.BusinessAddr = "1 Main St";
    m_cfg.BusinessCity = "Ottawa";
    m_cfg.BusinessProv = "ON";
    m_cfg.BusinessPostcode = "K1A0B1";
    m_cfg.BusinessPhone = "6135550100";
    m_cfg.BusinessEFileNum = "X1234";
    m_cfg.BusinessEFilePassword = "Secr3tPw!";
    m_cfg.EfileSoftwareCode = "0999";
    m_cfg.DiscounterCode = "D77";
    AppServices::setConfig(&m_cfg);
}

void TestCalcPrepare::sinNormalised_data()
{
    QTest::addColumn<QString>("sin");
    QTest::addColumn<QString>("spouseSin");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedSpouse");
    QTest::newRow("blanks") << "046 454 286" << "" << "046454286" << "";
    QTest::newRow("dashes") << "046-454-286" << "130-692-544" << "046454286" << "130692544";
    QTest::newRow("long run keeps nine") << "1234567890123" << "   " << "123456789" << "   ";
    QTest::newRow("letters dropped") << "A046.454.286B" << " 046 454 286 " << "046454286" << "046454286";
}

void TestCalcPrepare::sinNormalised()
{
    QFETCH(QString, sin);
    QFETCH(QString, spouseSin);
    QFETCH(QString, expected);
    QFETCH(QString, expectedSpouse);
    Return r;
    // Married: step 1 empties the spouse data of a person without a spouse.
    r.t1->maritalStatus = 0;
    r.t1->sin = sin;
    r.t1->spouseSin = spouseSin;
    r.fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(QString(CString(r.t1->sin)), expected);
    QCOMPARE(QString(CString(r.t1->spouseSin)), expectedSpouse);
}

void TestCalcPrepare::t183EfileNumber_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("onForm");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank setting keeps the form's") << "" << "OLD1" << "OLD1";
    QTest::newRow("blank setting, blank form") << "" << "" << "";
    QTest::newRow("setting fills a blank form") << "X1234" << "  " << "X1234";
    QTest::newRow("setting leaves a typed number") << "X1234" << "OLD1" << "OLD1";
}

void TestCalcPrepare::t183EfileNumber()
{
    QFETCH(QString, setting);
    QFETCH(QString, onForm);
    QFETCH(QString, expected);
    m_cfg.BusinessEFileNum = setting;
    Return r;
    auto *t183 = r.add<TaxData_T183New>(FORM_T183);
    t183->efileNumber = onForm;
    r.fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(QString(CString(t183->efileNumber)), expected);
    QCOMPARE(QString(CString(t183->preparerName)), QString("Tax Shop"));
    QCOMPARE(QString(CString(t183->softwareCode)), QString("0999"));
}

void TestCalcPrepare::noPasswordInFilingForms()
{
    Return r;
    auto *t183 = r.add<TaxData_T183New>(FORM_T183);
    auto *t185 = r.add<TaxData_T185>(FORM_T185);
    r.fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(QString(CString(t185->efileNumber)), QString("X1234"));
    for (CTaxData_Form *f : {static_cast<CTaxData_Form *>(t183), static_cast<CTaxData_Form *>(t185),
                             static_cast<CTaxData_Form *>(r.t1)}) {
        const QByteArray rec = recordOf(f);
        QVERIFY(!rec.contains("Secr3tPw!"));
        QVERIFY(!rec.contains(QString("Secr3tPw!").toUtf8().toHex()));
        for (const FieldDecl &d : f->fieldDecls())
            QVERIFY(f->value(QString::fromUtf8(d.name)).toString() != "Secr3tPw!");
    }
}

void TestCalcPrepare::bankingTextsFollowT1DD()
{
    Return r;
    auto *dd = r.add<CTaxData_T1DD>(FORM_T1DD);
    dd->branchNumber = "12345";
    dd->institutionNumber = "001";
    dd->accountNumber = "7654321";
    r.fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(QString(CString(r.t1->bankAccount)), QString("7654321"));
    r.p->RemoveFormData(dd, true, true);
    r.fam.Calculate(FROM_NONE, nullptr);
    QVERIFY(CString(r.t1->bankBranch).isEmpty());
    QVERIFY(CString(r.t1->bankInstitution).isEmpty());
    QVERIFY(CString(r.t1->bankAccount).isEmpty());
}

void TestCalcPrepare::automaticPensionPlanForms()
{
    Return r;
    QCOMPARE(r.p->_autoCreateSch8RC381(3), 0);
    QCOMPARE(r.p->_autoCreateSch8RC381(1), 1);
    QCOMPARE(r.p->_autoCreateSch8RC381(1), 0);
    QCOMPARE(r.p->_autoCreateSch8RC381(2), 1);
    QCOMPARE(r.p->GetCountOfForm(FORM_SCH8), 1);
    QCOMPARE(r.p->GetCountOfForm(FORM_RC381), 1);
    // QPP chosen: Schedule 8 is the form that does not apply.
    r.t1->cppQppIndicator = 2;
    QCOMPARE(r.p->_autoRemoveSomeForms(), 1);
    QCOMPARE(r.p->_autoRemoveSomeForms(), 0);
    QVERIFY(!r.p->HasForm(FORM_SCH8));
    QVERIFY(r.p->HasForm(FORM_RC381));
    r.t1->cppQppIndicator = 0;
    QCOMPARE(r.p->_autoRemoveSomeForms(), 0);
    QVERIFY(r.p->HasForm(FORM_RC381));
}

void TestCalcPrepare::t1159RentalSums_data()
{
    QTest::addColumn<int>("ownEntry");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("net");
    QTest::newRow("sums of the statements") << 0 << 30000.0 << 9000.0;
    QTest::newRow("own entry kept") << 1 << 111.0 << 22.0;
}

void TestCalcPrepare::t1159RentalSums()
{
    QFETCH(int, ownEntry);
    QFETCH(double, gross);
    QFETCH(double, net);
    Return r(PROV_NR_T1159);
    auto *t1159 = r.add<TaxData_T1159>(FORM_T1159);
    t1159->firstName = "Ana";
    t1159->lastName = "Ruiz";
    t1159->identificationNumber = "NR0012345";
    t1159->ownEntry = ownEntry;
    t1159->grossRental = 111.0;
    t1159->netRental = 22.0;
    QList<TaxData_T776New *> st;
    for (double rent : {10000.0, 20000.0}) {
        auto *f = r.add<TaxData_T776New>(FORM_T776);
        f->grossRents = rent;
        f->ownershipPercent = 100.0;
        f->repairs = rent * 0.7;
        st << f;
    }
    std::vector<QString> log;
    r.fam.setCallLog(&log);
    QCOMPARE(r.fam.Calculate(FROM_NONE, nullptr), 0);
    QCOMPARE(int(log.size()), 1);
    for (TaxData_T776New *f : st) {
        QCOMPARE(QString(CString(f->ownerName)), QString("Ana Ruiz"));
        QCOMPARE(QString(CString(f->sin)), QString("NR0012345"));
    }
    QCOMPARE(st[0]->getGrossIncome() + st[1]->getGrossIncome(), 30000.0);
    QVERIFY(qAbs(st[0]->getNetIncome() + st[1]->getNetIncome() - 9000.0) < 0.01);
    QVERIFY(qAbs(double(t1159->grossRental) - gross) < 0.01);
    QVERIFY(qAbs(double(t1159->netRental) - net) < 0.01);
}

void TestCalcPrepare::prefillStatements()
{
    Return r;
    r.t1->firstName = "Marie";
    r.t1->lastName = "Roy";
    r.t1->sin = "046454286";
    auto *t2125 = r.add<TaxData_T2125_New>(FORM_T2125);
    QCOMPARE(QString(CString(t2125->ownerName)), QString("Marie Roy"));
    QCOMPARE(QString(CString(t2125->sin)), QString("046454286"));
    auto *t776 = r.add<TaxData_T776New>(FORM_T776);
    QCOMPARE(QString(CString(t776->ownerName)), QString("Marie Roy"));
}

void TestCalcPrepare::prefillT1159OnlyReturn()
{
    Return r(PROV_NR_T1159);
    auto *t1159 = r.add<TaxData_T1159>(FORM_T1159);
    t1159->firstName = "Ana";
    t1159->lastName = "Ruiz";
    t1159->identificationNumber = "NR0012345";
    auto *t776 = r.add<TaxData_T776New>(FORM_T776);
    QCOMPARE(QString(CString(t776->ownerName)), QString("Ana Ruiz"));
    QCOMPARE(QString(CString(t776->sin)), QString("NR0012345"));
    t1159->sin = "046454286";
    auto *t2042 = r.add<TaxData_T2042New>(FORM_T2042);
    QCOMPARE(QString(CString(t2042->ownerName)), QString("Ana Ruiz"));
    QCOMPARE(QString(CString(t2042->sin)), QString("046454286"));
}

void TestCalcPrepare::preparerCityLine_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("prov");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all set") << "Ottawa" << "ON" << "K1A0B1" << "Ottawa, ON K1A0B1";
    QTest::newRow("no province") << "Ottawa" << "" << "K1A0B1" << "Ottawa K1A0B1";
    QTest::newRow("postal code only") << "" << "" << "H0H0H0" << " H0H0H0";
    QTest::newRow("nothing: the line is kept") << "" << "" << "" << "kept";
}

void TestCalcPrepare::preparerCityLine()
{
    QFETCH(QString, city);
    QFETCH(QString, prov);
    QFETCH(QString, postcode);
    QFETCH(QString, expected);
    m_cfg.BusinessCity = city;
    m_cfg.BusinessProv = prov;
    m_cfg.BusinessPostcode = postcode;
    m_cfg.BusinessName = "";
    Return r;
    r.t1->preparerCityLine = "kept";
    r.t1->preparerName = "Old Name";
    r.p->CopyTaxPreparerInfo();
    QCOMPARE(QString(CString(r.t1->preparerCityLine)), expected);
    // An empty setting leaves what the T1 holds.
    QCOMPARE(QString(CString(r.t1->preparerName)), QString("Old Name"));
}

void TestCalcPrepare::prefillRc71AndSchedule6()
{
    m_cfg.BusinessCity = "";
    Return r;
    auto *rc71 = r.add<CTaxData_RC71>(FORM_RC71);
    QCOMPARE(QString(CString(rc71->discounterAddress)), QString("1 Main St, , ON, K1A0B1"));
    QCOMPARE(QString(CString(rc71->discounterCode)), QString("D77"));
    // No spouse that can be claimed: the schedule's spouse field is 1.
    r.t1->maritalStatus = 5;
    QCOMPARE(int(r.add<TaxData_Sch6>(FORM_SCH6)->spouseFlag), r.t1->CanClaimSpouse() ? 0 : 1);
}

void TestCalcPrepare::wizardDependantNamesAndAmounts()
{
    Return r;
    DependantInfoStruct &deps = r.fam.dependants();
    deps.at(0).m_szFirstName = "Léa";
    deps.at(0).m_dNetIncome = 123.99;
    deps.at(1).m_dNetIncome = 50.25;
    auto *w = dynamic_cast<CWizData_Dependant *>(r.p->GetWizData(WIZ_DEPENDANT, true));
    QVERIFY(w);
    r.p->WriteDataToWizards(false);
    QCOMPARE(int(w->entry(0).amount), 123);
    // Read back unchanged: the cents stay; a changed whole number is taken.
    w->entry(1).amount = 60;
    w->entry(0).firstName = QString(100, QChar('a'));
    w->entry(0).lastName = QString(40, QChar(0xE9)); // 80 bytes of UTF-8
    r.p->ReadDataFromWizards(WIZ_DEPENDANT);
    QCOMPARE(deps.at(0).m_dNetIncome, 123.99);
    QCOMPARE(deps.at(1).m_dNetIncome, 60.0);
    QCOMPARE(deps.at(0).m_szFirstName, QString(79, QChar('a')));
    QCOMPARE(deps.at(0).m_szLastName, QString(39, QChar(0xE9)));
    QVERIFY(deps.at(0).m_szLastName.toUtf8().size() <= 79);
    // The second pass reads again: still with its cents.
    r.fam.Calculate(FROM_WIZARD, w);
    QCOMPARE(deps.at(0).m_dNetIncome, 123.99);
}

void TestCalcPrepare::wizardDonationCreatesSchedule9()
{
    Return r;
    auto *w = dynamic_cast<TaxData_Wizard_General *>(r.p->GetWizData(WIZ_GENERAL, true));
    QVERIFY(w);
    r.p->ReadDataFromWizards(WIZ_GENERAL);
    QVERIFY(!r.p->HasForm(FORM_SCH9));
    w->donation1 = 250.0;
    r.p->ReadDataFromWizards(WIZ_GENERAL);
    QVERIFY(r.p->HasForm(FORM_SCH9));
}

// The general wizard page copies its answers into the T1 as stored codes, so
// every answer the page offers must mean the same on the T1 it lands on: a
// "No" to the disability question may not become a disability claim, a "Yes"
// to foreign property must be the T1's own "Yes" (stored as 0).
void TestCalcPrepare::wizardAnswersMeanTheSameOnTheT1()
{
    const std::pair<const char *, const char *> pairs[] = {
        {"answer1", "citizenshipAnswer"}, {"answer2", "electionsAnswer"},
        {"answer3", "foreignPropertyAnswer"}, {"answer4", "returningFiler"},
        {"answer5", "organDonorAnswer"}, {"answer6", "disabilityClaim"}};
    Return r;
    auto *w = dynamic_cast<TaxData_Wizard_General *>(r.p->GetWizData(WIZ_GENERAL, true));
    auto *t1 = dynamic_cast<TaxData_T1New *>(r.p->GetFormData(FORM_T1, false));
    QVERIFY(w && t1);
    for (const auto &[wiz, onT1] : pairs) {
        const FieldDecl *wd = w->findDecl(wiz);
        const FieldDecl *td = t1->findDecl(onT1);
        QVERIFY2(wd && td, wiz);
        for (const auto &[code, name] : FieldChoices::items(wd->choice())) {
            w->setValue(wiz, code);
            r.p->ReadDataFromWizards(WIZ_GENERAL);
            QCOMPARE(t1->value(onT1).toInt(), code);
            QCOMPARE(FieldChoices::text(td->choice(), code), FieldChoices::text(wd->choice(), code));
        }
    }
    // The disability answer "No" leaves the person without the claim.
    w->setValue("answer6", 0);
    r.p->ReadDataFromWizards(WIZ_GENERAL);
    QVERIFY(!t1->IsDisabled());
}

QTEST_GUILESS_MAIN(TestCalcPrepare)
#include "tst_calcprepare.moc"
