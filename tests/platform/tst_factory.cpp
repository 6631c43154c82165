/*
 * Checks the tax data objects made by CFormFactory and the wizard records, all handled through the
 * base class CTaxData_Form. Two tables pair type numbers with class names; they drive both the
 * factory checks and the rows of the round-trip test, which fills an object, serializes it, reads
 * it into a fresh one and compares the two. The remaining tests set fields on slips and records,
 * run the calculation or copy, and compare the results with worked amounts. Type-specific access
 * goes through role names, the strings by which an object finds its fields.
 */
#include <QtTest>
#include <cstring>
#include <memory>
#include <set>
#include "CFormFactory.h"
#include "CSlipData_T4AOAS.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DependantInfoStruct.h"
#include "MyDataStream.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"

namespace {
// The federal factory's table: type and class.
const std::pair<int, const char *> kFormClasses[] = {
    {1, "TaxData_T1New"}, {2, "TaxData_UnusedForm"}, {3, "TaxData_Sch2"}, {4, "TaxData_Sch3"},
    {5, "TaxData_UnusedForm"}, {6, "TaxData_Sch5"}, {7, "TaxData_Sch7"}, {8, "TaxData_Sch8"},
    {9, "TaxData_Sch9"}, {11, "TaxData_Sch11"}, {12, "TaxData_T776New"}, {13, "TaxData_T778New"},
    {14, "TaxData_T929New"}, {15, "TaxData_T1163New"}, {17, "TaxData_T1172New"}, {18, "TaxData_T1212New"},
    {20, "TaxData_T2038New"}, {21, "TaxData_T2042New"}, {23, "TaxData_T2204_New"}, {28, "CTaxData_GST370"},
    {29, "TaxData_T1206New"}, {30, "TaxData_T626_New"}, {31, "TaxData_T691New"}, {32, "TaxData_T936New"},
    {35, "TaxData_T2209_2036"}, {37, "TaxData_T2017New"}, {38, "CTaxData_T5013"}, {39, "TaxData_T1ANew"},
    {40, "TaxData_T657New"}, {49, "CTaxData_T2222"}, {51, "TaxData_T2121New"}, {52, "CTaxData_T1DD"},
    {53, "CTaxData_RC71"}, {55, "TaxData_T5004"}, {57, "TaxData_CPT20_New"}, {59, "TaxData_T777New"},
    {89, "CTaxData_T1219"}, {92, "TaxData_TL2_New"}, {93, "TaxData_T1KSNew"}, {96, "TaxData_T183New"},
    {97, "CTaxData_T1153"}, {101, "TaxData_T1135New"}, {102, "TaxData_T1MNew"}, {103, "CTaxData_T1223"},
    {105, "TaxData_T746New"}, {107, "CTaxData_T1229"}, {113, "TaxData_T1170"}, {116, "CTaxData_T1ADJ"},
    {117, "TaxData_T1013New"}, {118, "TaxData_T1032_New"}, {119, "TaxData_Sch6"}, {124, "CTaxData_T2205"},
    {125, "TaxData_T2125_New"}, {131, "TaxData_T2125_New"}, {133, "TaxData_Sch12_MultigHomeReno"},
    {136, "TaxData_RC267New"}, {137, "TaxData_RC268New"}, {138, "TaxData_RC269"}, {139, "TaxData_Sch13"},
    {145, "TaxData_RC359"}, {147, "TaxData_T2091"}, {148, "TaxData_RC381"}, {149, "TaxData_RC383"},
    {150, "TaxData_Sch8_14"}, {151, "TaxData_UnusedForm"}, {156, "TaxData_T2203"}, {157, "TaxData_Sch12_2016"},
    {159, "TaxData_T1KSNew"}, {160, "TaxData_T2091"}, {161, "TaxData_T1159"}, {165, "TaxData_T1KSNew"},
    {166, "TaxData_UnusedForm"}, {167, "TaxData_SchA_B"}, {168, "TaxData_SchC"}, {171, "TaxData_T90"},
    {173, "TaxData_T224"}, {174, "TaxData_T225"}, {179, "TaxData_T777Covid19"}, {181, "TaxData_T185"},
    {184, "TaxData_RC59_e"}, {185, "TaxData_RC59X_e"}, {186, "TaxData_T1044"}, {193, "TaxData_T2043"},
    {198, "TaxData_UnusedForm"}, {199, "TaxData_T2039"}, {205, "TaxData_Sch15"}, {207, "TaxData_T1248SchD"},
    {209, "TaxData_InstalmentCalc"}, {210, "TaxData_WS_D1"}, {212, "TaxData_T2048"}, {213, "TaxData_T1198"},
};

// Numbers left out are expectations too: slipTable demands null for 12, 19 and 20. A new slip type
// needs a row here, which also gives it a round-trip test.
const std::pair<int, const char *> kSlipClasses[] = {
    {1, "TaxData_Slip_T4"}, {2, "TaxData_Slip_T4A"}, {3, "TaxData_Slip_T4AP"}, {4, "TaxData_Slip_T4RSP"},
    {5, "TaxData_Slip_T4E"}, {6, "CSlipData_T4AOAS"}, {7, "TaxData_Slip_T4RIF"}, {8, "TaxData_Slip_T5"},
    {9, "TaxData_Slip_T3"}, {10, "CSlipData_T5003"}, {11, "CSlipData_T5007"}, {13, "TaxData_Slip_T5013"},
    {14, "TaxData_Slip_T4PS"}, {15, "TaxData_Slip_T4ARCA"}, {16, "TaxData_Slip_T5006"}, {17, "TaxData_Slip_RC62"},
    {18, "TaxData_Slip_RC210"}, {21, "TaxData_Slip_MBShelterAssist"}, {22, "TaxData_Slip_PRPP"},
    {23, "TaxData_Slip_T1204"}, {24, "TaxData_Slip_NR4"}, {25, "TaxData_Slip_T2202"}, {26, "TaxData_Slip_T4FHSA"},
};

// N is deduced from the array, so a table can grow without a separate count. A type with no row
// gives an empty array, which the callers read as "the factory must return null".
template <size_t N>
QByteArray expectedClass(const std::pair<int, const char *> (&table)[N], int type)
{
    for (const auto &e : table)
        if (e.first == type)
            return e.second;
    return QByteArray();
}

// Serializes the object into a byte array, with the stream opened for writing by the true
// argument. An empty result means that Serialize failed. The round-trip test passes the same 66098
// and empty string when it reads the bytes back.
QByteArray record(CTaxData_Form &f)
{
    QByteArray b;
    MyDataStream ar(&b, true);
    if (!f.Serialize(66098, CString(), ar))
        return QByteArray();
    return b;
}

// Every object the library hands out: factory forms and slips, the note and
// the five wizard records; a maker per object so each row gets fresh ones.
using Maker = std::function<CTaxData_Form *()>;
} // namespace
// Lets a Maker be stored in a test table column and fetched again. The macro specializes a Qt
// template and has to stand at global scope, which is why the unnamed namespace is closed before
// it and opened again after it.
Q_DECLARE_METATYPE(Maker)

namespace {
// Takes ownership of the raw pointer the maker returns, so the object is freed even when a failed
// check leaves the test early.
std::unique_ptr<CTaxData_Form> make(const Maker &m) { return std::unique_ptr<CTaxData_Form>(m()); }
} // namespace

class TestFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formTable();
    void slipTable();
    void summaryVariants();
    void everyObjectRoundTrips_data();
    void everyObjectRoundTrips();
    void slipCalculation_data();
    void slipCalculation();
    void sharedSlips();
    void displayNames();
    void rrspTotal();
    void dependantRecord();
};

// Every role of the object is found by its name, at the first field of that
// name; a name it does not have is not found.
void checkRoleLookup(const CTaxData_Form &f)
{
    // The address comparison below works only if fieldDecls gives a view of the declarations that
    // findDecl searches; a container with its own copies would never match. A failed check returns
    // from this function alone: the failure is recorded, and the caller carries on.
    const auto decls = f.fieldDecls();
    for (size_t i = 0; i < decls.size(); ++i) {
        size_t first = 0;
        // Needs no bounds check, since decls[i] matches itself at the latest. With the names A, B,
        // A, the third entry stops at index 0, and findDecl must return that one as well.
        while (std::strcmp(decls[first].name, decls[i].name) != 0)
            ++first;
        QVERIFY2(f.findDecl(decls[i].name) == &decls[first], decls[i].name);
    }
    QVERIFY(!f.findDecl("noSuchRole"));
    QVERIFY(!f.findDecl(""));
}

void TestFactory::formTable()
{
    // Runs one past the table at each end, 1 to 213, so that gaps inside the table and both
    // borders are checked for null.
    for (int type = 0; type <= 214; ++type) {
        std::unique_ptr<CTaxData_Form> f(CFormFactory::AllocFedFormData(type));
        const QByteArray want = expectedClass(kFormClasses, type);
        if (want.isEmpty()) {
            QVERIFY2(!f, qPrintable(QStringLiteral("type %1 should give null").arg(type)));
            continue;
        }
        QVERIFY2(f, qPrintable(QStringLiteral("type %1 gave null").arg(type)));
        // className gives the name of the nearest class that has its own Q_OBJECT, so a form class
        // lacking the macro would show up here under its base class's name.
        QCOMPARE(QByteArray(f->metaObject()->className()), want);
        // Some classes serve several types, such as TaxData_T2125_New for 125 and 131, so the
        // object has to carry the number it was asked for and not one fixed by its class.
        QCOMPARE(int(f->getType()), type);
        QCOMPARE(f->getKind(), int(FROM_FORM));
        checkRoleLookup(*f);
    }
    QVERIFY(!CFormFactory::AllocFedFormData(-1));
    QVERIFY(!CFormFactory::AllocFedFormData(48)); // a provincial form: the plug-ins make it
}

void TestFactory::slipTable()
{
    for (int type = 0; type <= 27; ++type) {
        std::unique_ptr<CTaxData_Form> s(CFormFactory::AllocSlipData(type));
        const QByteArray want = expectedClass(kSlipClasses, type);
        if (want.isEmpty()) {
            QVERIFY2(!s, qPrintable(QStringLiteral("slip %1 should give null").arg(type)));
            continue;
        }
        QVERIFY2(s, qPrintable(QStringLiteral("slip %1 gave null").arg(type)));
        QCOMPARE(QByteArray(s->metaObject()->className()), want);
        QCOMPARE(int(s->getType()), type);
        QCOMPARE(s->getKind(), int(FROM_SLIP));
        checkRoleLookup(*s);
    }
    std::unique_ptr<CTaxData_Form> note(CFormFactory::AllocNoteData());
    // The cast also gives null for a null pointer, so this covers both a missing note and one of
    // the wrong class.
    QVERIFY(dynamic_cast<TaxData_TaxNote *>(note.get()));

    // Wizard records 1 to 5; 6 comes from the plug-ins, others are none.
    const char *wizards[] = {"TaxData_Wizard_General", "TaxData_LastYearAmounts", "CWizData_Dependant",
                             "CWizData_MedExp", "TaxData_RRSPContrib"};
    for (int type = 0; type <= 7; ++type) {
        std::unique_ptr<CTaxData_Form> w(CFormFactory::AllocWizardData(type));
        if (type < 1 || type > 5) {
            QVERIFY(!w);
            continue;
        }
        QVERIFY(w);
        // Wizard types count from 1 and the array from 0: type 3 is compared with wizards[2],
        // "CWizData_Dependant".
        QCOMPARE(QByteArray(w->metaObject()->className()), QByteArray(wizards[type - 1]));
        checkRoleLookup(*w);
        // The roles of these two records carry a two-digit entry number, and the samples take in
        // the first and last, 01 and 12, so a wrongly built or cut-off name is noticed.
        if (type == 3)
            for (const char *role : {"dep01FirstName", "dep07Int2", "dep12Amount"})
                QVERIFY2(w->findDecl(role), role);
        if (type == 4)
            for (const char *role : {"dep01Name", "dep01Med1", "dep12Value1", "dep12Med5"})
                QVERIFY2(w->findDecl(role), role);
        QCOMPARE(int(w->getType()), type);
        QCOMPARE(w->getKind(), int(FROM_WIZARD));
    }
}

void TestFactory::summaryVariants()
{
    // These three types share a class, so only the stored type tells them apart.
    for (int type : {93, 159, 165}) {
        std::unique_ptr<CTaxData_Form> f(CFormFactory::AllocFedFormData(type));
        QVERIFY(dynamic_cast<TaxData_T1KSNew *>(f.get()));
        QCOMPARE(int(f->getType()), type);
    }
}

void TestFactory::everyObjectRoundTrips_data()
{
    QTest::addColumn<Maker>("maker");
    for (const auto &e : kFormClasses) {
        const int t = e.first;
        // The number is captured by value because the maker runs long after this loop has ended.
        // It is also in the row name, which keeps rows apart where a class appears more than once.
        QTest::addRow("form %d %s", t, e.second) << Maker([t] { return CFormFactory::AllocFedFormData(t); });
    }
    for (const auto &e : kSlipClasses) {
        const int t = e.first;
        QTest::addRow("slip %d %s", t, e.second) << Maker([t] { return CFormFactory::AllocSlipData(t); });
    }
    QTest::newRow("note") << Maker([] { return CFormFactory::AllocNoteData(); });
    // Wizard records are constructed directly here; that the factory gives the same classes is
    // checked in slipTable.
    QTest::newRow("wizard general") << Maker([]() -> CTaxData_Form * { return new TaxData_Wizard_General; });
    QTest::newRow("wizard last year") << Maker([]() -> CTaxData_Form * { return new TaxData_LastYearAmounts; });
    QTest::newRow("wizard dependants") << Maker([]() -> CTaxData_Form * { return new CWizData_Dependant; });
    QTest::newRow("wizard medical") << Maker([]() -> CTaxData_Form * { return new CWizData_MedExp; });
    QTest::newRow("wizard rrsp") << Maker([]() -> CTaxData_Form * { return new TaxData_RRSPContrib; });
}

// Filled, written, read into a fresh object: equal, and written again to the
// same bytes. Role names are unique, so role access reaches every field.
void TestFactory::everyObjectRoundTrips()
{
    QFETCH(Maker, maker);
    auto a = make(maker);
    QVERIFY(a);
    std::set<std::string> roles;
    // insert reports false for a name already in the set. A repeated name would hide the later
    // field, because a lookup stops at the first match.
    for (const FieldDecl &d : a->fieldDecls())
        QVERIFY2(roles.insert(d.name).second, d.name);

    a->FillTestValues();
    // Set by hand so that the check on b further down covers this flag as well as the fields.
    a->setAutoFilled(true);
    const QByteArray first = record(*a);
    QVERIFY(!first.isEmpty());

    auto b = make(maker);
    // Guards against an empty proof: if filling changed nothing, a reader that did nothing would
    // pass too. An object with no fields has nothing to differ in and is left out.
    if (a->fieldCount() > 0)
        QVERIFY(b->IsDifferent(a.get())); // the test values changed something
    {
        // The stream takes a pointer to a modifiable array, so it gets a copy, and first stays
        // intact for the comparison of bytes below.
        QByteArray copy = first;
        MyDataStream in(&copy, false);
        QVERIFY(b->Serialize(66098, CString(), in));
        // The reader must use up exactly what the writer produced; bytes left over would shift
        // whatever follows in a longer stream.
        QVERIFY(in.atEnd());
    }
    // Asked in both directions, so a comparison that looks at only one side's state cannot hide a
    // difference.
    QVERIFY(!b->IsDifferent(a.get()));
    QVERIFY(!a->IsDifferent(b.get()));
    QVERIFY(b->isAutoFilled());
    QCOMPARE(record(*b), first);

    // A cut record fails instead of passing for a whole one.
    if (first.size() > 8) {
        // Taking three bytes off the end makes the last reads run short: a record of 20 bytes
        // becomes 17. The read goes into a fresh object, and records of 8 bytes or fewer skip this
        // step.
        QByteArray cut = first.left(first.size() - 3);
        auto c = make(maker);
        MyDataStream in(&cut, false);
        QVERIFY(!c->Serialize(66098, CString(), in));
    }
}

void TestFactory::slipCalculation_data()
{
    QTest::addColumn<int>("slipType");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QString>("role");
    QTest::addColumn<double>("expected");

    // T4: box 24 and box 26 follow box 14 up to 63,200 and 73,200.
    QTest::newRow("T4 insurable below the ceiling") << 1 << QVariantMap{{"box14", 50000.0}} << "box24" << 50000.0;
    QTest::newRow("T4 pensionable below the ceiling") << 1 << QVariantMap{{"box14", 50000.0}} << "box26" << 50000.0;
    QTest::newRow("T4 insurable ceiling") << 1 << QVariantMap{{"box14", 90000.0}} << "box24" << 63200.0;
    QTest::newRow("T4 pensionable ceiling") << 1 << QVariantMap{{"box14", 90000.0}} << "box26" << 73200.0;
    QTest::newRow("T4 EI exempt") << 1 << QVariantMap{{"box14", 40000.0}, {"eiExempt", 1}} << "box24" << 0.0;
    QTest::newRow("T4 CPP exempt") << 1 << QVariantMap{{"box14", 40000.0}, {"cppExempt", 1}} << "box26" << 0.0;
    // With ind24 set the entered 1234 stands; without it box 24 would follow box 14 and become
    // 40,000.
    QTest::newRow("T4 entered box 24 kept")
        << 1 << QVariantMap{{"box14", 40000.0}, {"box24", 1234.0}, {"ind24", 1}} << "box24" << 1234.0;
    // Negative income gives zero pensionable earnings, not -500.
    QTest::newRow("T4 negative income") << 1 << QVariantMap{{"box14", -500.0}} << "box26" << 0.0;
    // T5: blank taxable dividends and credits filled from the actual amounts;
    // this person's share of every box.
    QTest::newRow("T5 other dividends grossed up") << 8 << QVariantMap{{"box10", 1000.0}} << "box11" << 1150.0;
    // The credit is taken on the grossed-up amount, not on the actual one: 1000 becomes 1150, and
    // 1150 times 0.090301 is 103.84615.
    QTest::newRow("T5 other dividends credit") << 8 << QVariantMap{{"box10", 1000.0}} << "box12" << 103.84615;
    QTest::newRow("T5 eligible dividends grossed up") << 8 << QVariantMap{{"box24", 1000.0}} << "box25" << 1380.0;
    // Same order with the eligible rates: 1000 times 1.38 is 1380, and 1380 times 0.150198 is
    // 207.27324.
    QTest::newRow("T5 eligible dividends credit") << 8 << QVariantMap{{"box24", 1000.0}} << "box26" << 207.27324;
    // Only blanks are filled in. Recalculating would replace the 190 with an amount derived from
    // box 24 or box 25.
    QTest::newRow("T5 printed taxable amount kept")
        << 8 << QVariantMap{{"box24", 1000.0}, {"box25", 1300.0}, {"box26", 190.0}} << "box26" << 190.0;
    QTest::newRow("T5 half share of interest")
        << 8 << QVariantMap{{"box13", 1000.0}, {"sharePct", 50.0}} << "box13Share" << 500.0;
    QTest::newRow("T5 whole share by default") << 8 << QVariantMap{{"amtD", 80.0}} << "amtDShare" << 80.0;
    // T3: the same rules for its dividend boxes and its share.
    QTest::newRow("T3 eligible dividends grossed up") << 9 << QVariantMap{{"box49", 500.0}} << "box50Share" << 690.0;
    // 400 times 25 / 100 is 100. The share goes into a field of its own, box26Share.
    QTest::newRow("T3 quarter share of other income")
        << 9 << QVariantMap{{"box26", 400.0}, {"sharePct", 25.0}} << "box26Share" << 100.0;
    // NR4: amounts in the slip's currency times the rate.
    QTest::newRow("NR4 rate applied") << 24 << QVariantMap{{"amtA", 1.35}, {"amtB", 1000.0}} << "amtBCad" << 1350.0;
    // With amtA left blank the rate counts as 1, so 250 stays 250 instead of becoming zero.
    QTest::newRow("NR4 default rate 1") << 24 << QVariantMap{{"amtC", 250.0}} << "amtCCad" << 250.0;
}

void TestFactory::slipCalculation()
{
    QFETCH(int, slipType);
    QFETCH(QVariantMap, inputs);
    QFETCH(QString, role);
    QFETCH(double, expected);
    std::unique_ptr<CTaxData_Form> s(CFormFactory::AllocSlipData(slipType));
    QVERIFY(s);
    // A misspelt input role fails here instead of leaving the slip blank. The map is walked in key
    // order, so the order in which a row lists its inputs has no effect.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        QVERIFY2(s->setValue(it.key(), it.value()), qPrintable(it.key()));
    s->CalculateSlip();
    QVERIFY(s->findDecl(role));
    // The tolerance is absolute because some rows expect 0.0, where a relative comparison leaves
    // no room at all, and because the credits are given to five decimals.
    QVERIFY2(qAbs(s->amount(role) - expected) < 0.00001,
             qPrintable(QStringLiteral("%1 = %2").arg(role).arg(s->amount(role), 0, 'f', 6)));
    // The calculation is stable: a second run changes nothing.
    std::unique_ptr<CTaxData_Form> again(CFormFactory::AllocSlipData(slipType));
    // The copy takes the calculated slip as its starting point. For 1000 in box 10, box 11 already
    // holds 1150 and must stay there, not be grossed up again.
    again->CopyFrom(s.get());
    again->CalculateSlip();
    QVERIFY(!again->IsDifferent(s.get()));
}

void TestFactory::sharedSlips()
{
    TaxData_Slip_T5 mine, twin;
    QVERIFY(!mine.HasSharedComponent()); // 100 % is not shared
    TaxData_Slip_T4 t4;
    QVERIFY(!t4.HasSharedComponent());
    TaxData_Slip_T5013 partnership;
    QCOMPARE(double(partnership.box5), 100.0);
    partnership.box5 = 40.0;
    // In this class box5 itself is the percentage: 250 times 40 / 100 is 100.
    QCOMPARE(partnership.shareOf(250.0), 100.0);

    mine.sharePct = 40.0;
    QVERIFY(mine.HasSharedComponent());
    twin.sharePct = 60.0;
    twin.box13 = 2000.0;
    twin.payerName = "Caisse Populaire";
    mine.SyncSharedCopy(&twin);
    QCOMPARE(double(mine.box13), 2000.0);
    QCOMPARE(double(mine.sharePct), 40.0); // each spouse keeps their own share
    // 2000 times 40 / 100 is 800, while the twin's 60 percent would give 1200. CalculateSlip is
    // not called here, so SyncSharedCopy has to bring the share fields up to date itself.
    QCOMPARE(double(mine.box13Share), 800.0);
    QCOMPARE(mine.payerName.value(), CString("Caisse Populaire"));

    // A twin of another class is ignored.
    TaxData_Slip_T3 other;
    other.box26 = 5.0;
    mine.SyncSharedCopy(&other);
    QCOMPARE(double(mine.box13), 2000.0);

    // A T4 reports no shared component, yet two of the same class still copy their boxes across.
    TaxData_Slip_T4 a, b;
    b.box14 = 321.0;
    a.SyncSharedCopy(&b);
    QCOMPARE(double(a.box14), 321.0);
}

void TestFactory::displayNames()
{
    TaxData_Slip_T4 t4;
    CString out;
    t4.GetDisplayName(out);
    // A slip with no employer name gives an empty display name and no placeholder, unlike the note
    // further down.
    QVERIFY(out.isEmpty());
    t4.employerName = "  Acme Ltée  ";
    t4.GetDisplayName(out);
    QCOMPARE(out, CString("Acme Ltée"));
    QVERIFY(!t4.containIndianItem());
    // One cent is enough, so the test is for a nonzero amount and not for whole dollars.
    t4.box71 = 0.01;
    QVERIFY(t4.containIndianItem());
    t4.province = PROV_QC;
    QVERIFY(t4.isQPPSlip());
    // Quebec alone makes it a QPP slip while box 16 is blank; an amount in box 16 overrides the
    // province.
    t4.box16 = 10.0;
    QVERIFY(!t4.isQPPSlip());

    TaxData_Slip_T2202 t2202;
    t2202.box10 = "Université Laval\nQuébec";
    t2202.GetDisplayName(out);
    // Only the first line of box 10 is used, so an address typed under the school's name stays out
    // of lists.
    QCOMPARE(out, CString("Université Laval"));
    t2202.s3box21 = 4.0;
    t2202.s3box23 = 1200.0;
    // Sessions are numbered from 0 and the fields from 1, so session 2 reads the s3 boxes. Session
    // 4, for which nothing was entered, gives 0.
    QCOMPARE(t2202.sessionPartTimeMonths(2), 4.0);
    QCOMPARE(t2202.sessionFees(2), 1200.0);
    QCOMPARE(t2202.sessionFees(4), 0.0);

    TaxData_TaxNote note;
    note.GetDisplayName(out);
    QCOMPARE(out, CString("Note"));
    note.title = " Receipts to find ";
    note.GetDisplayName(out);
    QCOMPARE(out, CString("Receipts to find"));
}

void TestFactory::rrspTotal()
{
    TaxData_RRSPContrib r;
    r.firstValue = 1000.0;
    r.contrib1 = 2500.5;
    r.contrib2 = 300.0;
    r.contrib3 = 0.25;
    r.carryForward1 = 9999.0;
    r.CalculateSlip();
    // 1000 + 2500.5 + 300 + 0.25 is 3800.75; the 9999 in carryForward1 must not be counted.
    QCOMPARE(double(r.total), 3800.75);
}

void TestFactory::dependantRecord()
{
    CWizData_Dependant wiz;
    // 40 two-byte letters are 80 bytes: the name keeps 39 of them.
    const QString longName(40, QChar(0x00E9));
    wiz.setNames(0, QString(100, QLatin1Char('a')), longName);
    // Names are limited to 79 bytes. Plain letters fill all 79, while two-byte letters stop at 39,
    // or 78 bytes, because half a letter may not be stored.
    QCOMPARE(wiz.entry(0).firstName.value().size(), 79);
    QCOMPARE(wiz.entry(0).lastName.value(), QString(39, QChar(0x00E9)));
    // The text is 2 + 4 = 6 bytes in UTF-8. A limit of 5 falls inside the last character, which is
    // dropped whole; in a QString it is a surrogate pair, so both halves have to go.
    QCOMPARE(CWizData_Dependant::cutUtf8(QString::fromUtf8("ab\xF0\x9F\x98\x80"), 5), QStringLiteral("ab"));

    DependantInfoStruct deps;
    deps.at(3).m_szFirstName = "Zoé";
    deps.at(3).m_llBirthDate = 20150615;
    deps.at(3).m_llSIN = 46454286;
    deps.at(3).m_iRelationship = 1;
    deps.at(3).m_iInfirm = 1;
    deps.at(3).m_strText1 = "daughter";
    deps.at(3).m_dNetIncome = 123.99;
    deps.at(5).m_dNetIncome = -45.7;
    wiz.fillFrom(deps);
    QCOMPARE(int(wiz.entry(3).amount), 123); // whole dollars, toward zero
    // Rounding down would give -46; truncation gives -45.
    QCOMPARE(int(wiz.entry(5).amount), -45);
    QCOMPARE(wiz.value64(3, 1), qint64(20150615));
    QCOMPARE(wiz.value64(3, 2), qint64(46454286));
    // Entries are indexed from 0 but role names count from 01, so entry 3 is dep04. Value2 is the
    // same number that value64(3, 2) returns.
    QCOMPARE(wiz.value("dep04Value2").toString(), QStringLiteral("46454286"));
    wiz.setAmount(7, 1e12);
    // An amount too large for int is held at the maximum; casting such a double straight to int is
    // undefined behaviour.
    QCOMPARE(int(wiz.entry(7).amount), std::numeric_limits<int>::max());

    DependantInfoStruct back;
    // Clears the clamped amount so that it is not carried into the structure by storeInto.
    wiz.entry(7).amount = 0;
    wiz.storeInto(back);
    QCOMPARE(back.at(3).m_szFirstName, CString("Zoé"));
    QCOMPARE(back.at(3).m_llSIN, qint64(46454286));
    QCOMPARE(back.at(3).m_iInfirm, 1);
    QCOMPARE(back.at(3).m_strText1, CString("daughter"));
    // The cents are gone for good: 123.99 was cut to 123 on the way in, so a trip through the
    // record returns whole dollars.
    QCOMPARE(back.at(3).m_dNetIncome, 123.0);
}

// The include that follows brings in the generated meta-object code, needed because a class with
// Q_OBJECT is defined in a source file here, not in a header.
QTEST_GUILESS_MAIN(TestFactory)
#include "tst_factory.moc"
