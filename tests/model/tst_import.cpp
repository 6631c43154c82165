#include <QtTest>
#include <QTemporaryDir>
#include <memory>
#include "CFamilyTaxData.h"
#include "CImportLastYear.h"
#include "CMessageHook.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "support/ReturnBuilder.h"

namespace {

using Family = std::unique_ptr<CFamilyTaxData>;

// Last year's single return: the T1, its summary, a business statement, the
// retired Schedule 8 (type 8), an amended-return summary copy (159), an RC381,
// two slips and a note.
const char *const kLastYear = R"(
jurisdiction 14
nextid 300
form 1 id=101
form 93 id=102 flags=1
form 125 id=103
form 8 id=104
form 159 id=105
form 148 id=106
slip 1 id=110
slip 8 id=111 flags=1
note id=120
)";

// Built, written to a file and read back, as the import command gets it.
Family lastYear(const char *text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("last.r23");
    QString error;
    if (ReturnBuilder::writeFile(QString::fromUtf8(text), path, &error) != 0) {
        qWarning() << error;
        return nullptr;
    }
    int result = -99;
    Family f(CFamilyTaxData::serializeFromFile(path, result));
    if (result != 0) {
        qWarning() << "read result" << result;
        return nullptr;
    }
    return f;
}

QList<QPair<int, int>> forms(IndividualTaxData *p)
{
    QList<QPair<int, int>> out;
    for (auto *it : p->forms())
        out << qMakePair(it->type, it->id);
    return out;
}

QList<int> slipIds(IndividualTaxData *p)
{
    QList<int> out;
    for (auto *it : p->slips())
        out << it->id;
    return out;
}

QList<int> noteIds(IndividualTaxData *p)
{
    QList<int> out;
    for (auto *it : p->notes())
        out << it->id;
    return out;
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        CMessageHook::setMode(CMessageHook::Scripted);
        CMessageHook::clearScript();
        CMessageHook::clearShown();
    }

    void defaultOptions()
    {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        const unsigned char *bytes = reinterpret_cast<const unsigned char *>(&param);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 6), QByteArray("\1\0\0\0\0\0", 6));

        Family f = lastYear(kLastYear);
        QVERIFY(f);
        // Reading already dropped the expired type 8, put the summary first
        // and added the Schedule A/B every non-resident return holds.
        QCOMPARE(forms(f->getTaxpayer()),
                 (QList<QPair<int, int>>{{93, 102}, {1, 101}, {125, 103}, {159, 105}, {148, 106}, {167, 300}}));
        f->Build2003DataTo2004(&param);
        IndividualTaxData *p = f->getTaxpayer();
        // Kept forms keep their IDs; the retired types and the RC381 go; the
        // prior-year summary and the Schedule 8 take the next IDs.
        QCOMPARE(forms(p), (QList<QPair<int, int>>{{93, 102}, {1, 101}, {125, 103}, {167, 300}, {165, 301}, {150, 302}}));
        QCOMPARE(p->PeekNextUniqueID(), 303);
        QVERIFY(slipIds(p).isEmpty());
        QCOMPARE(noteIds(p), QList<int>{120});
        // Last year's summary is kept as it was for comparison.
        CTaxData_Form *summary = p->GetFormData(93, false);
        CTaxData_Form *prior = p->GetFormData(165, false);
        QVERIFY(summary && prior);
        QVERIFY(prior->isAutoFilled());
        QVERIFY(!prior->fieldsDiffer(*summary));
        QVERIFY(f->getSpouse()->forms().empty());
        QVERIFY(!f->IsCoupledReturn());
    }

    void keepFormsAndSlips_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::newRow("without any data") << false;
        QTest::newRow("copy all data") << true;
    }

    void keepFormsAndSlips()
    {
        QFETCH(bool, copyAll);
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.KeepNotes = false;
        param.KeepForms = true;
        param.iCopyData = copyAll;
        Family f = lastYear(kLastYear);
        QVERIFY(f);
        f->Build2003DataTo2004(&param);
        IndividualTaxData *p = f->getTaxpayer();
        // Nothing is converted, slips stay, but the listed types still go.
        QCOMPARE(forms(p), (QList<QPair<int, int>>{{93, 102}, {1, 101}, {125, 103}, {167, 300}, {165, 301}, {150, 302}}));
        QCOMPARE(slipIds(p), (QList<int>{110, 111}));
        QVERIFY(p->FindSlipItemById(111)->pSlip->isAutoFilled());
        QVERIFY(noteIds(p).isEmpty());
    }

    void listedTypesGoEvenWhenKept()
    {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.KeepForms = true;
        Family f(ReturnBuilder::build("jurisdiction 14\nform 1 id=101\nform 8 id=102\nform 159 id=103\n"
                                      "form 125 id=104\n"));
        QVERIFY(f);
        f->Build2003DataTo2004(&param);
        QCOMPARE(forms(f->getTaxpayer()), (QList<QPair<int, int>>{{1, 101}, {125, 104}, {93, 105}, {165, 106}}));
    }

    void rc381WithScheduleHeldGivesOneSchedule()
    {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        Family f = lastYear("jurisdiction 14\nform 1 id=101\nform 150 id=102 flags=1\nform 148 id=103\n"
                            "form 148 id=104\n");
        QVERIFY(f);
        f->Build2003DataTo2004(&param);
        IndividualTaxData *p = f->getTaxpayer();
        QCOMPARE(p->GetCountOfForm(150), 1);
        QCOMPARE(p->GetCountOfForm(148), 0);
        QCOMPARE(p->FindFormItem(p->GetFormData(150, false))->id, 102);
        QVERIFY(p->GetFormData(150, false)->isAutoFilled());
    }

    void coupledReturnImportsBothPersons()
    {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        Family f = lastYear("jurisdiction 14\nform 1\nslip 1\nnote\nperson spouse\njurisdiction 14\nform 1\n"
                            "form 148 id=150\nslip 1 id=160\nnote id=170\n");
        QVERIFY(f);
        f->Build2003DataTo2004(&param);
        for (IndividualTaxData *p : {f->getTaxpayer(), f->getSpouse()}) {
            QVERIFY(p->slips().empty());
            QCOMPARE(int(p->notes().size()), 1);
            QCOMPARE(p->GetCountOfForm(165), 1);
        }
        QCOMPARE(f->getSpouse()->GetCountOfForm(150), 1);
        QCOMPARE(f->getTaxpayer()->GetCountOfForm(150), 0);
    }

    void returnWithoutMainFormIsLeftAlone()
    {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        Family f(ReturnBuilder::build("jurisdiction 14\nform 93 id=101\nform 8 id=102\nslip 1 id=110\n"));
        QVERIFY(f);
        f->Build2003DataTo2004(&param);
        QCOMPARE(forms(f->getTaxpayer()), (QList<QPair<int, int>>{{93, 101}, {8, 102}}));
        QCOMPARE(slipIds(f->getTaxpayer()), QList<int>{110});
    }

    void makeCoupled()
    {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bMakeCoupled = true;
        Family f = lastYear("jurisdiction 16\nform 1 id=101\n");
        QVERIFY(f);
        CTaxData_Form *t1 = f->getTaxpayer()->GetFormData(1, false);
        QVERIFY(t1);
        const bool hasRoles = t1->findDecl("spouseFirstName") && t1->findDecl("maritalStatus");
        if (hasRoles) {
            QVERIFY(t1->setValue("firstName", "Marie"));
            QVERIFY(t1->setValue("lastName", "Roy"));
            QVERIFY(t1->setValue("sin", "046454286"));
            QVERIFY(t1->setValue("maritalStatus", 5));
            QVERIFY(t1->setValue("spouseFirstName", "Luc"));
            QVERIFY(t1->setValue("spouseLastName", "Roy"));
            QVERIFY(t1->setValue("spouseSin", "130692544"));
            QVERIFY(t1->setValue("spouseDateOfBirth", QDate(1979, 6, 30)));
        }
        f->Build2003DataTo2004(&param);
        IndividualTaxData *spouse = f->getSpouse();
        QCOMPARE(spouse->getProvince(), 16);
        QVERIFY(f->IsCoupledReturn());
        QVERIFY(f->getTaxpayer()->IsCoupled());
        QVERIFY(spouse->IsCoupled());
        if (!hasRoles)
            QSKIP("the T1 of this build has no name roles yet");
        CTaxData_Form *s1 = spouse->GetFormData(1, false);
        QCOMPARE(t1->value("maritalStatus").toInt(), 0);
        QCOMPARE(s1->value("maritalStatus").toInt(), 0);
        QCOMPARE(s1->value("firstName").toString(), QString("Luc"));
        QCOMPARE(s1->value("sin").toString(), QString("130692544"));
        QCOMPARE(s1->value("dateOfBirth").toDate(), QDate(1979, 6, 30));
        QCOMPARE(s1->value("spouseFirstName").toString(), QString("Marie"));
        QCOMPARE(s1->value("spouseSin").toString(), QString("046454286"));
    }

    void movingCarryForward_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("carried");
        QTest::newRow("ordinary") << 1234.56 << 1234.56;
        QTest::newRow("just below 20000") << 19999.99 << 19999.99;
        QTest::newRow("20000") << 20000.0 << 0.0;
        QTest::newRow("within a cent of 20000") << 19999.995 << 0.0;
        QTest::newRow("below 0.009") << 0.005 << 0.0;
    }

    void movingCarryForward()
    {
        QFETCH(double, amount);
        QFETCH(double, carried);
        QCOMPARE(CImportLastYear::isMovingAmountCarried(amount), carried != 0.0);
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        Family f = lastYear("jurisdiction 14\nform 1 id=101\n");
        QVERIFY(f);
        CTaxData_Form *t1 = f->getTaxpayer()->GetFormData(1, false);
        if (!t1->findDecl("movingCarryForward"))
            QSKIP("the T1 of this build has no moving-expense carry-forward role yet");
        f->getTaxpayer()->m_dT1MAmount = amount;
        f->Build2003DataTo2004(&param);
        QCOMPARE(t1->amount("movingCarryForward"), carried);
    }
};

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
