/*
 * Loads each provincial plug-in from its shared library at run time, drives it through
 * CProvincialTaxManager and compares the answers with fixed figures. LoadedPlugin ties a library
 * to the manager it made, T1WithTaxAmounts supplies the taxable income and receives the tax by
 * field name, and calculate runs the two calculation phases in order. Forms are made before the
 * calculation, read after it and then handed back to the manager that made them. The last test
 * checks the base class alone and loads no library.
 */
#include <QtTest>
#include <QLibrary>
#include <memory>
#include "CFieldList.h"
#include "CFloatField.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "FormCoreUtil.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1New.h"

namespace {
// The plug-ins sit in the library folder beside the executables' folder.
QString pluginPath(const QString &shortCode)
{
    // cleanPath folds the "/../", so /build/bin/../lib becomes /build/lib. tableNamesEveryPlugin
    // compares this path as text with the one from getOSLibFilename, so the two must be spelled
    // alike, not just lead to the same file.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libProvReturn") +
                           shortCode + QStringLiteral(".so"));
}

// A T1 with the two amounts the plug-ins read and write, whether or not the
// T1 class already declares them.
class T1WithTaxAmounts : public TaxData_T1New
{
public:
    T1WithTaxAmounts()
    {
        // The check keeps a name from being declared twice. When the T1 class has the name
        // already, the member here stays unregistered and lookups by name reach the T1's own
        // field.
        if (!findDecl("taxableIncome"))
            addField(m_taxable, "taxableIncome", "26000", "Taxable income");
        if (!findDecl("provincialTax"))
            addField(m_provTax, "provincialTax", "42800", "Provincial or territorial tax");
    }

private:
    CFloatField m_taxable;
    CFloatField m_provTax;
};

// One loaded plug-in and the manager it made; both released in order.
struct LoadedPlugin
{
    QLibrary lib;
    // Stays null when the library does not load or lacks the factory. A constructor cannot end the
    // calling test, so each test checks this pointer before using it.
    CProvincialTaxManager *mgr = nullptr;

    explicit LoadedPlugin(const QString &shortCode) : lib(pluginPath(shortCode))
    {
        if (!lib.load())
            return;
        // The lookup is by plain symbol name, so the plug-in must export GetTaxManager unmangled.
        // The cast is unchecked: the exported function has to match GetTaxManagerFunc exactly.
        auto factory = reinterpret_cast<GetTaxManagerFunc>(lib.resolve("GetTaxManager"));
        if (factory)
            mgr = factory();
    }
    ~LoadedPlugin()
    {
        // The manager's code lives in the library, so it goes before unload; the other way round,
        // delete would call into unmapped code. The QLibrary member makes the struct non-copyable,
        // so no copy can delete the manager twice.
        delete mgr;
        if (lib.isLoaded())
            lib.unload();
    }
};

// Everything but the T1 is null or an empty list, so the outcome rests on the T1 and on what the
// manager already holds from earlier calls.
void calculate(CProvincialTaxManager &m, TaxData_T1New *t1)
{
    const std::list<TaxData_T2209_2036 *> none;
    m.CalcProvTax_BeforeExchData(t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, none,
                                 nullptr, nullptr);
    m.CalcProvTax_AfterExchData(t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
}
} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs a slot with the one of the same name plus _data and runs it once per row, so
    // both names must change together.
    void tableNamesEveryPlugin();
    void everyPluginLoads_data();
    void everyPluginLoads();
    void provincialTax_data();
    void provincialTax();
    void tuitionThroughWizardAndField();
    void baseDefaults();
};

// The jurisdiction table names a plug-in for every province and territory but
// Quebec, and each name leads to a library of this build.
void TestPlugins::tableNamesEveryPlugin()
{
    QStringList named;
    for (int code = 0; code < PROV_INFO_COUNT; ++code) {
        const ProvInfoRecord *info = getProvInfo(code);
        QVERIFY(info);
        // An empty name, not a null pointer, marks a jurisdiction without a plug-in.
        if (!*info->libBaseName)
            continue;
        QString path;
        QVERIFY(getOSLibFilename(QString::fromLatin1(info->libBaseName), path));
        QCOMPARE(path, pluginPath(QString::fromLatin1(info->shortCode)));
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(IsProvinceSupported(code));
        named << QString::fromLatin1(info->shortCode);
    }
    // One comparison covers membership and order: the loop climbs by code, so a missing, extra or
    // renumbered plug-in changes the string.
    QCOMPARE(named.join(QLatin1Char(' ')), QStringLiteral("AB BC MB NB NL NS NT NU ON PE SK YT"));
}

void TestPlugins::everyPluginLoads_data()
{
    QTest::addColumn<QString>("shortCode");
    QTest::addColumn<int>("code");
    // s2Form is the number FindRelatedForm1 must give for 3, and s11Form the number for 11.
    QTest::addColumn<int>("s2Form");
    QTest::addColumn<int>("s11Form");
    QTest::newRow("AB") << "AB" << 1 << 47 << 48;
    QTest::newRow("BC") << "BC" << 2 << 43 << 44;
    QTest::newRow("MB") << "MB" << 3 << 90 << 91;
    QTest::newRow("NB") << "NB" << 4 << 94 << 95;
    QTest::newRow("NL") << "NL" << 5 << 64 << 65;
    QTest::newRow("NS") << "NS" << 6 << 72 << 73;
    QTest::newRow("NT") << "NT" << 7 << 68 << 69;
    QTest::newRow("NU") << "NU" << 8 << 76 << 77;
    QTest::newRow("ON") << "ON" << 9 << 26 << 27;
    QTest::newRow("PE") << "PE" << 10 << 79 << 80;
    // The codes jump from 10 to 12 because 11 has no plug-in to load.
    QTest::newRow("SK") << "SK" << 12 << 82 << 83;
    QTest::newRow("YT") << "YT" << 13 << 110 << 111;
}

// Each library loads, makes a manager of its own jurisdiction, makes its two
// forms and its wizard record, and takes back exactly what it made.
void TestPlugins::everyPluginLoads()
{
    QFETCH(QString, shortCode);
    QFETCH(int, code);
    QFETCH(int, s2Form);
    QFETCH(int, s11Form);

    LoadedPlugin p(shortCode);
    QVERIFY2(p.lib.isLoaded(), qPrintable(p.lib.errorString()));
    QVERIFY(p.mgr);
    CProvincialTaxManager &m = *p.mgr;
    // QCOMPARE needs the same type on both sides, hence the int casts here and below.
    QCOMPARE(int(m.province()), code);

    for (int type : {s2Form, s11Form}) {
        CTaxData_Form *f = m.NewFormData(type, true);
        QVERIFY(f);
        QCOMPARE(int(f->getType()), type);
        QCOMPARE(f->getKind(), int(FROM_FORM));
        QCOMPARE(int(f->getMainTaxProvince()), code);
        QVERIFY(f->fieldCount() > 0);
        CString name;
        f->GetDisplayName(name);
        QVERIFY(!name.isEmpty());
        QVERIFY(m.FreeFormData(f, false));
    }
    // Every form the tables give the jurisdiction is made by its plug-in.
    const ProvFormsRecord *forms = getProvinceFormsInfo(code);
    // Without the count check an empty table would let the loop below pass with nothing tested.
    QVERIFY(forms && forms->count > 0);
    for (int k = 0; k < forms->count; ++k) {
        const int type = forms->items[k].type;
        QCOMPARE(int(getFormProv(type)), code);
        CTaxData_Form *f = m.NewFormData(type, true);
        QVERIFY2(f, qPrintable(QString::number(type)));
        QVERIFY(m.FreeFormData(f, false));
    }
    QVERIFY(!m.NewFormData(1, true));  // federal forms are not the plug-in's
    // 48 is Alberta's own form, so the Alberta row asks for Ontario's 27 instead; every other row
    // asks for 48.
    QVERIFY(!m.NewFormData(48 == s11Form ? 27 : 48, true)); // nor another jurisdiction's
    QCOMPARE(int(m.FindRelatedForm1(3)), s2Form);
    QCOMPARE(int(m.FindRelatedForm1(11)), s11Form);
    QCOMPARE(int(m.FindRelatedForm1(13)), 0);

    // An object the plug-in did not make is not taken.
    TaxData_Slip_T4 foreign;
    // The slip lives on the stack, so a manager that took and deleted it would corrupt memory.
    QVERIFY(!m.FreeFormData(&foreign, false));

    CTaxData_Form *wiz = m.NewWizardData();
    QVERIFY(wiz);
    QCOMPARE(wiz->getKind(), int(FROM_WIZARD));
    QCOMPARE(int(wiz->getType()), 6);
    QCOMPARE(m.NewWizardData(), wiz); // one record per manager
    QVERIFY(m.FreeWizardData());
    // Freeing again with no record left still counts as success.
    QVERIFY(m.FreeWizardData());

    QCOMPARE(m.IsEligibleForElectronicFile(), 0);
    // The type of the output argument picks the overload: field 0 gives the code through an int
    // and the short code through a CString.
    int i = 0;
    QVERIFY(m.getProvAmountClaimed(0, i));
    QCOMPARE(i, code);
    CString sc;
    QVERIFY(m.getProvAmountClaimed(0, sc));
    QCOMPARE(sc, CString(shortCode));
    double d = 0;
    // An unknown field number is refused, which lets a caller tell it from an amount of zero.
    QVERIFY(!m.getProvAmountClaimed(12345, d));
    QVERIFY(!m.setProvAmountClaimed(12345, 1.0));
    std::list<double> thresholds;
    QCOMPARE(m.GetIncomeThresholds(thresholds), 1);
    QCOMPARE(thresholds.size(), size_t(1));

    // A form still held when the manager goes stays the holder's.
    std::unique_ptr<CTaxData_Form> kept(m.NewFormData(s2Form, true));
    QVERIFY(kept);
}

void TestPlugins::provincialTax_data()
{
    QTest::addColumn<QString>("shortCode");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<bool>("withForms");
    // tuitionCF and tuitionLeft are used only in rows with forms.
    QTest::addColumn<double>("tuitionCF");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("tuitionLeft");
    // True where income covers the basic amount, even with tuition left over: Ontario's 20,000
    // exceeds 12,399 and expects true with 2,399 left, while Alberta's 10,000 is under 21,885 and
    // expects false.
    QTest::addColumn<bool>("creditsAllUsed");

    // Ontario 5.05 %, basic amount 12,399: 60,000 x 0.0505 - 12,399 x 0.0505.
    QTest::newRow("ON without forms") << "ON" << 60000.0 << false << 0.0 << 2403.8505 << 0.0 << true;
    // The carry-forward of 5,000 is claimed in full: (12,399 + 5,000) x 0.0505 = 878.6495.
    QTest::newRow("ON tuition claimed") << "ON" << 60000.0 << true << 5000.0 << 2151.3505 << 0.0 << true;
    // Room of 20,000 - 12,399 = 7,601: the rest of 10,000 carries on.
    QTest::newRow("ON tuition limited by the tax") << "ON" << 20000.0 << true << 10000.0 << 0.0 << 2399.0 << true;
    // Alberta 10 %, 21,885: below the basic amount nothing is due or claimed.
    QTest::newRow("AB low income") << "AB" << 10000.0 << true << 3000.0 << 0.0 << 3000.0 << false;
    // 100,000 x 0.10 = 10,000, less (21,885 + 3,000) x 0.10 = 2,488.50, leaves 7,511.50.
    QTest::newRow("AB higher income") << "AB" << 100000.0 << true << 3000.0 << 7511.5 << 0.0 << true;
    // Nunavut 4 %, 18,767: 1,200 - 750.68.
    QTest::newRow("NU without forms") << "NU" << 30000.0 << false << 0.0 << 449.32 << 0.0 << true;
    QTest::newRow("YT no income") << "YT" << 0.0 << false << 0.0 << 0.0 << 0.0 << false;
}

void TestPlugins::provincialTax()
{
    QFETCH(QString, shortCode);
    QFETCH(double, taxable);
    QFETCH(bool, withForms);
    QFETCH(double, tuitionCF);
    QFETCH(double, tax);
    QFETCH(double, tuitionLeft);
    QFETCH(bool, creditsAllUsed);

    LoadedPlugin p(shortCode);
    QVERIFY(p.mgr);
    CProvincialTaxManager &m = *p.mgr;
    T1WithTaxAmounts t1;
    QVERIFY(t1.setValue("taxableIncome", taxable));

    CTaxData_Form *taxForm = nullptr, *tuition = nullptr;
    if (withForms) {
        taxForm = m.NewFormData(m.FindRelatedForm1(3), true);
        // Set before the tuition form exists, so the check below proves that a new form opens with
        // the amount the manager holds.
        QVERIFY(m.setProvAmountClaimed(11001, tuitionCF));
        tuition = m.NewFormData(m.FindRelatedForm1(11), true);
        QVERIFY(taxForm && tuition);
        QCOMPARE(tuition->amount("carryForward"), tuitionCF);
    }
    calculate(m, &t1);

    // No expected tax is negative, so a call that reports success without writing a value fails
    // even in the rows that expect 0.
    double got = -1;
    QVERIFY(m.getProvAmountClaimed(42800, got));
    // The tax is not rounded to cents (2,403.8505 in the first row), and the tolerance absorbs
    // only binary rounding. The same figure must also reach the T1 and, when made, the tax form.
    QVERIFY2(qAbs(got - tax) < 0.00001, qPrintable(QString::number(got, 'f', 6)));
    QVERIFY(qAbs(t1.amount("provincialTax") - tax) < 0.00001);
    QCOMPARE(m.IsNonRefTaxCreditAllUsed(), creditsAllUsed);
    if (withForms) {
        QVERIFY(qAbs(taxForm->amount("provincialTax") - tax) < 0.00001);
        QVERIFY(qAbs(tuition->amount("remaining") - tuitionLeft) < 0.00001);
        QVERIFY(m.FreeFormData(taxForm, false));
        QVERIFY(m.FreeFormData(tuition, false));
    }
}

// Field 11001 and the wizard record move the tuition carry-forward both ways,
// and it outlives the tuition form.
void TestPlugins::tuitionThroughWizardAndField()
{
    LoadedPlugin p(QStringLiteral("BC"));
    QVERIFY(p.mgr);
    CProvincialTaxManager &m = *p.mgr;
    QVERIFY(m.setProvAmountClaimed(11001, 4321.0));
    CTaxData_Form *wiz = m.NewWizardData();
    // Write carries the manager's amount into the wizard record; ReadDataFromWizards below carries
    // the record's amount back.
    m.WriteDataToWizards();
    QCOMPARE(wiz->amount("tuitionCarryForward"), 4321.0);

    QVERIFY(wiz->setValue("tuitionCarryForward", 100.0));
    m.ReadDataFromWizards();
    double v = 0;
    QVERIFY(m.getProvAmountClaimed(11001, v));
    QCOMPARE(v, 100.0);

    CTaxData_Form *tuition = m.NewFormData(44, true);
    QCOMPARE(tuition->amount("carryForward"), 100.0);
    QVERIFY(tuition->setValue("carryForward", 250.0));
    QVERIFY(m.FreeFormData(tuition, false));
    // Read once the form is gone, so the edited 250 must have reached the manager by then.
    QVERIFY(m.getProvAmountClaimed(11001, v));
    QCOMPARE(v, 250.0);

    // The setter accepts a negative amount; it is Validate that reports it, in a finding that
    // opens with the jurisdiction's name.
    QVERIFY(m.setProvAmountClaimed(11001, -5.0));
    std::list<CString> findings;
    QCOMPARE(m.Validate(findings, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    QCOMPARE(findings.size(), size_t(1));
    QVERIFY(findings.front().startsWith(QStringLiteral("British Columbia")));
    QVERIFY(m.FreeWizardData());
}

// The base answers every operation with nothing done.
void TestPlugins::baseDefaults()
{
    CProvincialTaxManager base;
    QCOMPARE(int(base.province()), int(PROV_NONE));
    QVERIFY(!base.NewFormData(47, true));
    QVERIFY(!base.NewWizardData());
    QVERIFY(base.FreeWizardData());
    QVERIFY(!base.FreeFormData(nullptr, false));
    QCOMPARE(int(base.FindRelatedForm1(3)), 0);
    std::list<BaseTaxPage *> pages;
    unsigned int id = 0;
    QCOMPARE(base.ActivateForm(47, &id, pages), 0);
    double d = 1;
    QVERIFY(!base.getProvAmountClaimed(11001, d));
    QCOMPARE(base.IsEligibleForElectronicFile(), 0);
    QVERIFY(!base.IsNonRefTaxCreditAllUsed());
    std::list<double> t;
    QCOMPARE(base.GetIncomeThresholds(t), 0);
    // The same list goes through all three message calls, so the one emptiness check at the end
    // covers them together.
    std::list<CString> out;
    QCOMPARE(base.Validate(out, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    QCOMPARE(base.ValidateWithCoupled(out, nullptr), 0);
    base.AnyMsgBeforeNetfile(nullptr, nullptr, out);
    QVERIFY(out.empty());
    T1WithTaxAmounts t1;
    base.setTaxFormInfo(&t1, nullptr);
    // The base does keep the T1 it is given, as a pointer to the caller's object and not a copy.
    QCOMPARE(base.getT1(), static_cast<TaxData_T1New *>(&t1));
}

// Creates the QCoreApplication that applicationDirPath relies on, without needing a display.
QTEST_GUILESS_MAIN(TestPlugins)
#include "tst_plugins.moc"
