#include <QtTest>
#include "CEnumTaxFormObj.h"
#include "CMessageHook.h"
#include "DependantInfoStruct.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_TaxNote.h"

namespace {
// Records the IDs it is shown and stops after `stopAfter` items.
class IdCollector : public CEnumTaxFormObj
{
public:
    explicit IdCollector(int stopAfter = -1) : m_stopAfter(stopAfter) {}
    bool doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *) override
    {
        ++m_iCount;
        ids << item->id;
        return m_stopAfter < 0 || m_iCount < m_stopAfter;
    }
    QList<int> ids;

private:
    int m_stopAfter;
};
} // namespace

class TestIndividual : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CMessageHook::setMode(CMessageHook::Scripted); }

    void idsAreNeverReusedAcrossItemKinds()
    {
        DependantInfoStruct deps;
        IndividualTaxData r(MODE_NEW_RETURN, &deps);
        QCOMPARE(r.NewFormDataItem(FORM_T776, 0, true, 0, false)->id, 100);
        QCOMPARE(r.NewSlipData(SLIP_T4, 0, 0)->id, 101);
        // A note given no ID takes the next one like every other item.
        STRUCT_NOTEDATA_ITEM_2004 *note = r.NewNoteData(0);
        QCOMPARE(note->id, 102);
        STRUCT_FORMDATA_ITEM_2004 *last = r.NewFormDataItem(FORM_T776, -5, true, 0, false);
        QCOMPARE(last->id, 103);

        r.RemoveFormData(last->pForm, true, false);
        r.RemoveNoteData(note->pNote);
        QCOMPARE(r.NewFormDataItem(FORM_T776, 0, true, 0, false)->id, 104);
        QCOMPARE(r.NewNoteData(0)->id, 105);
        QCOMPARE(r.GetNextUniqueID(), 106);
        // A given ID is kept as it is.
        QCOMPARE(r.NewSlipData(SLIP_T5, 150, 0)->id, 150);
        QCOMPARE(r.GetCountOfForm(FORM_ALL), 2);
    }

    void severalItemsOfASingleTypeCountAsMissing()
    {
        DependantInfoStruct deps;
        IndividualTaxData r(MODE_FROM_FILE, &deps);
        r.setProvince(PROV_NR);
        r.NewFormDataItem(FORM_T1, 0, true, 0, false);
        QVERIFY(r.GetFormData(FORM_T1, false));
        QVERIFY(r.GetMainFormData());
        r.NewFormDataItem(FORM_T1, 0, true, 0, false);
        QVERIFY(r.HasForm(FORM_T1));
        QVERIFY(!r.GetFormData(FORM_T1, false));
        QVERIFY(!r.GetFormData(FORM_T1, true));
        QVERIFY(!r.GetMainFormData());
        QCOMPARE(r.GetCountOfForm(FORM_T1), 2);

        // An item made without appending is in no list; the caller frees it.
        STRUCT_FORMDATA_ITEM_2004 *loose = r.NewFormDataItem(FORM_SCH9, 0, false, 0, false);
        QVERIFY(loose && loose->pForm);
        QVERIFY(!r.HasForm(FORM_SCH9));
        delete loose->pForm;
        delete loose;

        // A type no factory makes gives nothing.
        QVERIFY(!r.NewFormDataItem(FORM_RETIRED_100, 0, true, 0, false));
        QVERIFY(!r.GetFormData(FORM_RETIRED_100, true));
        QVERIFY(!r.HasForm(FORM_RETIRED_100));

        // The lookups follow the list: with one of the two T1s removed the
        // other is the single T1, and an item put into the list by hand is
        // found like any other.
        std::list<STRUCT_FORMDATA_ITEM_2004 *> t1s;
        r.GetFormDataList(FORM_T1, t1s);
        QCOMPARE(int(t1s.size()), 2);
        CTaxData_Form *kept = t1s.back()->pForm;
        r.RemoveFormData(t1s.front()->pForm, true, false);
        QCOMPARE(r.GetFormData(FORM_T1, false), kept);
        QCOMPARE(r.GetCountOfForm(FORM_T1), 1);
        QCOMPARE(r.GetCountOfForm(FORM_SCH9), 0);
        auto *byHand = new STRUCT_FORMDATA_ITEM_2004;
        byHand->type = FORM_SCH9;
        byHand->id = r.GetNextUniqueID();
        byHand->pForm = IndividualTaxData::AllocFedFormData(FORM_SCH9);
        r.forms().push_back(byHand);
        QVERIFY(r.HasForm(FORM_SCH9));
        QCOMPARE(r.GetFormData(FORM_SCH9, false), byHand->pForm);
        QCOMPARE(r.GetCountOfForm(FORM_SCH9), 1);
        // Forms added after a lookup, of a type above any held before: the
        // first is the single one of its type, a second makes two.
        STRUCT_FORMDATA_ITEM_2004 *first = r.NewFormDataItem(FORM_T2209, 0, true, 0, false);
        QCOMPARE(r.GetFormData(FORM_T2209, false), first->pForm);
        QCOMPARE(r.GetCountOfForm(FORM_T2209), 1);
        r.NewFormDataItem(FORM_T2209, 0, true, 0, false);
        QVERIFY(!r.GetFormData(FORM_T2209, false));
        QCOMPARE(r.GetCountOfForm(FORM_T2209), 2);
        QCOMPARE(r.GetFormData(FORM_SCH9, false), byHand->pForm);
    }

    void visitorsStopWhenAskedAndSummaryMovesToFront()
    {
        DependantInfoStruct deps;
        IndividualTaxData r(MODE_NEW_RETURN, &deps);
        r.NewFormDataItem(FORM_T1, 0, true, 0, false);
        r.NewFormDataItem(FORM_SCH9, 0, true, 0, false);
        r.NewFormDataItem(FORM_T1_SUMMARY, 0, true, 0, false);
        r.NewFormDataItem(FORM_T1_SUMMARY, 0, true, 0, false);
        IdCollector all;
        r.EnumTaxForms(&all, nullptr);
        QCOMPARE(all.ids, (QList<int>{100, 101, 102, 103}));
        IdCollector two(2);
        r.EnumTaxForms(&two, nullptr);
        QCOMPARE(two.ids, (QList<int>{100, 101}));
        r.AdjustT1KSToFrontPage();
        IdCollector moved;
        r.EnumTaxForms(&moved, nullptr);
        QCOMPARE(moved.ids, (QList<int>{102, 100, 101, 103}));
    }

    void assignmentCopyComparesEqualAndStructureChangesDiffer()
    {
        DependantInfoStruct deps;
        IndividualTaxData a(MODE_NEW_RETURN, &deps);
        a.setProvince(PROV_NR);
        a.NewFormDataItem(FORM_T1, 0, true, 0, false);
        a.NewFormDataItem(FORM_T776, 0, true, 0, false);
        a.NewFormDataItem(FORM_T776, 0, true, 0, false);
        a.NewSlipData(SLIP_T4, 0, 0);
        a.NewNoteData(0);
        a.NewWizData(WIZ_GENERAL);

        IndividualTaxData b(MODE_NEW_RETURN, &deps);
        b = a;
        QVERIFY(b == a);
        QVERIFY(!(b != a));
        QCOMPARE(b.getProvince(), int(PROV_NR));
        QCOMPARE(b.PeekNextUniqueID(), a.PeekNextUniqueID());
        QCOMPARE(b.wizards().size(), size_t(1));

        // A multiple form is matched by its ID as well as its type.
        b.forms().back()->id = 999;
        QVERIFY(b != a);
        b.forms().back()->id = a.forms().back()->id;
        QVERIFY(b == a);
        b.NewSlipData(SLIP_T5, 0, 0);
        QVERIFY(b != a);

        // softCopy refuses a different structure but still takes the counter.
        IndividualTaxData c(MODE_NEW_RETURN, &deps);
        c.setProvince(PROV_NR_217);
        c.SetNextUniqueID(500);
        QVERIFY(!c.softCopy(a));
        QCOMPARE(c.PeekNextUniqueID(), a.PeekNextUniqueID());
    }
};

QTEST_MAIN(TestIndividual)
#include "tst_individual.moc"
