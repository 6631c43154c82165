// Copying downloaded slips into slip objects of the return, box by box: each
// kind of the fixture download into the slip object the return makes for its
// type, the T4's conditional boxes and exemption codes, and copies that must
// write nothing.
#include "CTaxData_Form.h"
#include "IndividualTaxData.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxSlip.h"
#include "TaxSlipT4.h"
#include <QtTest>
#include <memory>

namespace {
// Sentinels must differ from every value that the tables below expect to be written; otherwise a
// written field could not be told from an untouched one. A new row that expects the number 7, for
// example, would need another integer sentinel.
const QString kUntouched = QStringLiteral("untouched");
constexpr double kSentinel = 777.77;
constexpr int kSentinelInt = 7;

// Reads the download from the folder named by the environment variable, or from the source tree
// when that is not set. A file that cannot be opened gives an empty array, not an error.
QByteArray fixture()
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA", QStringLiteral(CORVELLA_SOURCE_DIR "/tests/data"))
            + QStringLiteral("/cradata/afr_item.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The result and message of the parse are dropped here, so a caller has to check m_slipCount
// before it uses a slip.
std::unique_ptr<TDDTaxDataOnePerson> readFixture()
{
    auto rec = std::make_unique<TDDTaxDataOnePerson>(2024);
    CString message;
    rec->parseXMLText(fixture().toStdString(), message);
    return rec;
}

// Every entered field of the slip set to a sentinel, so that a field the copy
// leaves alone can be told from one it writes. The sharing percentage keeps
// its 100.
void fillSentinels(CTaxData_Form *slip)
{
    for (const FieldDecl &d : slip->fieldDecls()) {
        // Calculated fields are left to the slip itself. The T5 and T3 rows expect each listed
        // share to equal its box, which holds only while the percentage is 100.
        if (d.isCalculated() || QByteArray(d.name) == "sharePct")
            continue;
        switch (slip->fieldOf(d)->kind()) {
        case FK_Float: slip->setValue(d.name, kSentinel); break;
        case FK_Int: slip->setValue(d.name, kSentinelInt); break;
        case FK_String: slip->setValue(d.name, kUntouched); break;
        // Fields of other kinds keep their initial value. They are still covered, since the tests
        // compare with a snapshot and not with the sentinels.
        default: break;
        }
    }
}

// Takes the value of every declared field by name, calculated ones included. Two snapshots around
// a copy show what the copy changed.
QVariantMap snapshot(const CTaxData_Form *slip)
{
    QVariantMap m;
    for (const FieldDecl &d : slip->fieldDecls())
        m.insert(QString::fromLatin1(d.name), slip->fieldOf(d)->toVariant());
    return m;
}

// The roles box<n> of the boxes given, all 0, with the values given on top.
QVariantMap boxes(std::initializer_list<const char *> zeroBoxes, const QVariantMap &values)
{
    // The zero boxes take bare numbers, so "17A" becomes "box17A", while values takes full field
    // names. The values are inserted last because insert replaces an existing key: a box named in
    // both keeps its given value.
    QVariantMap m;
    for (const char *b : zeroBoxes)
        m.insert(QStringLiteral("box") + QLatin1String(b), 0.0);
    for (auto it = values.begin(); it != values.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // One double is enough for a numeric comparison, so an integer 9 equals 9.0, and the tolerance
    // of 0.0005 is far below a cent. Everything else is compared as text, where an integer 1
    // equals "1".
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return qAbs(a.toDouble() - b.toDouble()) < 0.0005;
    return a.toString() == b.toString();
}
} // namespace

class TestSlipCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void copiesEveryKind_data();
    void copiesEveryKind();
    void t4ConditionalBoxes_data();
    void t4ConditionalBoxes();
    void writesNothingIntoOtherClasses();
};

void TestSlipCopy::copiesEveryKind_data()
{
    // The index is the slip's position in the download, while the type is the number that
    // getSlipType reports and AllocSlipData takes. They are separate numberings: the T4 is slip 0
    // but type 1.
    QTest::addColumn<int>("index"); // slip number in the fixture, from 0
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantMap>("expected");

    // Values are the fixture's texts read as numbers; boxes the copy writes
    // but the fixture does not hold become 0. Every other field must keep its
    // sentinel.
    QTest::newRow("T4") << 0 << 1
                        << boxes({"17", "17A", "30", "42", "55", "66", "67", "71", "87", "90", "91", "92"},
                                 {{"employerName", QStringLiteral("Smith & Sons <Ltd> Ltée")},
                                  {"province", 9}, // "ON"
                                  {"box14", 52000.0}, {"box16", 2867.50}, {"box16A", 188.0}, {"box18", 12.50},
                                  {"box20", 1500.0}, {"box22", 9000.0},
                                  // box 24 is "0" in the download: neither it nor its indicator written
                                  {"box26", 52000.0}, {"ind26", 1},
                                  {"cppExempt", 0}, {"eiExempt", 1},
                                  {"box44", 600.0}, {"box46", 250.0}, {"box52", 4200.0}});
    // A box that the copy writes must be listed even when the download lacks it. Left out, it
    // would change from 777.77 to 0 and be reported as written.
    QTest::newRow("T4A") << 1 << 2
                         << boxes({"18", "20", "24", "30", "32", "34", "37", "40", "42", "46", "48", "104", "106",
                                   "107", "109", "118", "119", "124", "125", "128", "131", "135", "196", "198",
                                   "199", "200", "201", "202", "203", "204", "210", "211"},
                                  {{"payerName", QStringLiteral("Acme Pensions")}, {"box16", 12000.0},
                                   {"box22", 1800.0}, {"box28", 350.0}, {"box105", 2500.0}, {"box127", 100.0},
                                   {"box197", 2000.0}});
    // No name is expected here, so a text field for one, if the slip has it, must keep
    // "untouched". The same goes for the other rows without a name.
    QTest::newRow("T4AP") << 2 << 3
                          << boxes({"15", "16", "17", "18", "19", "21"},
                                   {{"box14", 9600.0}, {"box20", 9600.0}, {"box22", 960.0}, {"box23", 12.0}});
    QTest::newRow("T4RSP") << 3 << 4
                           << boxes({"16", "18", "20", "25", "26", "28", "34", "37"},
                                    {{"payerName", QStringLiteral("Bank of Nowhere")}, {"box22", 5000.0},
                                     {"spousalInd", 1}, {"box27", 3000.0}, {"box30", 500.0}});
    QTest::newRow("T4E") << 4 << 5
                         << boxes({"17", "18", "20", "21", "23", "30", "33", "37"},
                                  {{"box7", 30.0}, {"box14", 7800.0}, {"box15", 7800.0}, {"box22", 780.0}});
    QTest::newRow("T4A(OAS)") << 5 << 6
                              << boxes({"20", "21", "23"}, {{"box18", 8500.0}, {"box19", 8500.0}, {"box22", 425.0}});
    QTest::newRow("T4RIF") << 6 << 7
                           << boxes({"18", "20", "22", "24", "37"},
                                    {{"payerName", QStringLiteral("RIF Trust Co")}, {"box16", 6000.0},
                                     {"box28", 600.0}});
    // The slip's own calculation runs last: with its 100 % share each share
    // field equals its box (box 13: 345.67 x 100 / 100 = 345.67).
    QTest::newRow("T5") << 7 << 8
                        << boxes({"10", "11", "12", "14", "15", "16", "17", "18", "34"},
                                 {{"payerName", QStringLiteral("Big Bank")}, {"box13", 345.67}, {"box24", 1000.0},
                                  {"box25", 1380.0}, {"box26", 207.27}, {"box13Share", 345.67},
                                  {"box24Share", 1000.0}, {"box25Share", 1380.0}, {"box26Share", 207.27},
                                  {"box10Share", 0.0}});
    // The shares are listed because a calculated field is compared only when its row names it. At
    // 100 % they equal their boxes, as 276 for box 50.
    QTest::newRow("T3") << 8 << 9
                        << boxes({"23", "25", "30", "32", "34", "39", "52", "53", "54", "55", "56", "57", "58", "59"},
                                 {{"trustName", QStringLiteral("Mutual Fund Trust")}, {"box21", 150.0},
                                  {"box26", 75.0}, {"box49", 200.0}, {"box50", 276.0}, {"box51", 41.45},
                                  {"box21Share", 150.0}, {"box50Share", 276.0}});
    // From here on the type runs further ahead of the index: slip 9 is type 11, as no row has type
    // 10. Box 11 is written as 0.
    QTest::newRow("T5007") << 9 << 11
                           << QVariantMap{{"payerName", QStringLiteral("Workplace Safety Board")},
                                          {"box10", 4000.0}, {"box11", 0.0}};
    QTest::newRow("T5013") << 10 << 13
                           << QVariantMap{{"payerName", QStringLiteral("Oak Partners LP")}, {"box5", 12.5}};
    QTest::newRow("RC62") << 11 << 17 << QVariantMap{{"box10", 1200.0}, {"box12", 0.0}};
    QTest::newRow("RC210") << 12 << 18 << QVariantMap{{"box10", 450.0}, {"box11", 0.0}};
    // The index jumps from 12 to 15: slips 13 and 14 have no row here and are met only in
    // writesNothingIntoOtherClasses, which walks all 20 slips.
    QTest::newRow("Manitoba shelter") << 15 << 21
                                      << QVariantMap{{"payerName", QStringLiteral("Manitoba Housing")},
                                                     {"allowance", 960.0}};
    // These fields have descriptive names, not box numbers, so the map is written out without the
    // boxes helper.
    QTest::newRow("PRPP") << 16 << 22
                          << QVariantMap{{"contractNumber", QStringLiteral("PRPP-9")},
                                         {"versionDesc", QStringLiteral("Amended")}, {"employeeCurrent", 1200.0},
                                         {"employeePrior", 100.0}, {"employer", 600.0},
                                         {"employeeCurrentExempt", 30.0}, {"employeePriorExempt", 50.0}};
    // The payer name is not copied.
    QTest::newRow("T1204") << 17 << 23 << QVariantMap{{"box82", 15000.0}, {"box84", 2500.0}};
    // Two sessions downloaded: sessions 3 and 4 keep their values; box 12 is
    // not in the download and becomes empty.
    QTest::newRow("T2202") << 18 << 25
                           << QVariantMap{{"box10", QStringLiteral("Québec, QC")}, {"box11", QStringLiteral("1")},
                                          {"box12", QString()}, {"box13", QStringLiteral("B.Sc. Physics")},
                                          {"box14", QStringLiteral("111222333")},
                                          {"box15", QStringLiteral("1234567")},
                                          {"s1box19", QStringLiteral("2024-01")}, {"s1box20", QStringLiteral("2024-04")},
                                          {"s1box21", 0.0}, {"s1box22", 4.0}, {"s1box23", 3200.0},
                                          {"s2box19", QStringLiteral("2024-09")}, {"s2box20", QStringLiteral("2024-12")},
                                          {"s2box21", 0.0}, {"s2box22", 4.0}, {"s2box23", 3200.50}};
    // Each slip type has its own name for the payer field: issuerName here, employerName for the
    // T4, trustName for the T3. A key that the slip object does not declare fails the test.
    QTest::newRow("T4FHSA") << 19 << 26
                            << boxes({"22", "26", "28", "30", "32", "34", "36", "38"},
                                     {{"issuerName", QStringLiteral("FHSA Bank")}, {"box18", 35.0},
                                      {"box20", 8000.0}, {"box24", 3.50}});
}

// Fills a new slip object with sentinels, copies one downloaded slip into it and compares in two
// passes: first every expected field has its value, then every other entered field is as it was.
// The second pass is what catches a box copied into the wrong field.
void TestSlipCopy::copiesEveryKind()
{
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QVariantMap, expected);
    const auto rec = readFixture();
    // Guards the array access below, also when the fixture could not be read in full.
    QVERIFY(index < rec->m_slipCount);
    TaxSlip *record = rec->m_slips[index];
    // Checked first, so that slips reordered in the fixture show up as a wrong type and not as a
    // list of wrong amounts.
    QCOMPARE(record->getSlipType(), type);

    std::unique_ptr<CTaxData_Form> slip(IndividualTaxData::AllocSlipData(type));
    QVERIFY(slip);
    fillSentinels(slip.get());
    // Taken after the filling and not assumed to be all sentinels, since the sharing percentage
    // and fields of other kinds hold something else.
    const QVariantMap before = snapshot(slip.get());
    record->copyToSlipData(slip.get());
    const QVariantMap after = snapshot(slip.get());

    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // A missing key would give an invalid variant, which converts to 0.0 and would pass
        // wherever 0 is expected.
        QVERIFY2(after.contains(it.key()), qPrintable(it.key()));
        QVERIFY2(sameValue(after.value(it.key()), it.value()),
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(it.key(), after.value(it.key()).toString(), it.value().toString())));
    }
    // Nothing else was written (calculated fields aside).
    for (const FieldDecl &d : slip->fieldDecls()) {
        const QString role = QString::fromLatin1(d.name);
        // Calculated fields may change as a result of the copied boxes, so a change in them does
        // not prove that the copy wrote there.
        if (d.isCalculated() || expected.contains(role))
            continue;
        QVERIFY2(sameValue(after.value(role), before.value(role)), qPrintable(role + QStringLiteral(" was written")));
    }
}

void TestSlipCopy::t4ConditionalBoxes_data()
{
    // The rows name their amount elements A and B, so the boxes can only be found by their
    // boxNumber attribute. Boxes 24 and 26 and their indicators are written together or not at
    // all, whereas both exemption fields are written each time: even the row without any box
    // expects 0 there and not 7.
    QTest::addColumn<QByteArray>("boxes");
    QTest::addColumn<double>("box24");
    QTest::addColumn<int>("ind24");
    QTest::addColumn<double>("box26");
    QTest::addColumn<int>("ind26");
    QTest::addColumn<int>("cppExempt");
    QTest::addColumn<int>("eiExempt");
    // Untouched fields keep the sentinels 777.77 and 7.
    QTest::newRow("absent") << QByteArray() << kSentinel << kSentinelInt << kSentinel << kSentinelInt << 0 << 0;
    // A zero amount counts like a missing one, whether given as "0" or "0.00", and leaves the
    // amount and its indicator alone.
    QTest::newRow("zero") << QByteArray("<A boxNumber=\"24\">0</A><B boxNumber=\"26\">0.00</B>") << kSentinel
                          << kSentinelInt << kSentinel << kSentinelInt << 0 << 0;
    QTest::newRow("0.01 writes both") << QByteArray("<A boxNumber=\"24\">0.01</A><B boxNumber=\"26\">0.01</B>")
                                      << 0.01 << 1 << 0.01 << 1 << 0 << 0;
    // Together with the row before, this places the limit above 0.008 and at or below 0.01, so one
    // cent is written and anything that is merely rounding noise is not.
    QTest::newRow("just below the threshold") << QByteArray("<A boxNumber=\"24\">0.008</A>") << kSentinel
                                              << kSentinelInt << kSentinel << kSentinelInt << 0 << 0;
    // Both codes carry box number 28, so only the element name can tell them apart. A code of 1
    // sets the exemption; 0 and a blank do not.
    QTest::newRow("codes 1") << QByteArray("<CPPQPPExemptCode boxNumber=\"28\">1</CPPQPPExemptCode>"
                                           "<EmploymentInsurancePremiumExemptCode boxNumber=\"28\">1"
                                           "</EmploymentInsurancePremiumExemptCode>")
                             << kSentinel << kSentinelInt << kSentinel << kSentinelInt << 1 << 1;
    QTest::newRow("codes 0 and empty") << QByteArray("<CPPQPPExemptCode boxNumber=\"28\">0</CPPQPPExemptCode>"
                                                     "<EmploymentInsurancePremiumExemptCode boxNumber=\"28\"> "
                                                     "</EmploymentInsurancePremiumExemptCode>")
                                       << kSentinel << kSentinelInt << kSentinel << kSentinelInt << 0 << 0;
}

void TestSlipCopy::t4ConditionalBoxes()
{
    QFETCH(QByteArray, boxes);
    QFETCH(double, box24);
    QFETCH(int, ind24);
    QFETCH(double, box26);
    QFETCH(int, ind26);
    QFETCH(int, cppExempt);
    QFETCH(int, eiExempt);
    TiXmlDocument doc;
    QVERIFY(parseXmlText(doc, "<T4Slip>" + boxes + "</T4Slip>"));
    // The T4 record is fed directly through its two parse steps, so a row needs just a few boxes
    // and no complete download around them.
    TaxSlipT4 record;
    record.parseXMLDataBasic(doc.RootElement());
    record.parseXMLData(doc.RootElement());
    std::unique_ptr<CTaxData_Form> slip(IndividualTaxData::AllocSlipData(1));
    fillSentinels(slip.get());
    record.copyToSlipData(slip.get());
    QCOMPARE(slip->value("box24").toDouble(), box24);
    QCOMPARE(slip->value("ind24").toInt(), ind24);
    QCOMPARE(slip->value("box26").toDouble(), box26);
    QCOMPARE(slip->value("ind26").toInt(), ind26);
    QCOMPARE(slip->value("cppExempt").toInt(), cppExempt);
    QCOMPARE(slip->value("eiExempt").toInt(), eiExempt);
}

void TestSlipCopy::writesNothingIntoOtherClasses()
{
    const auto rec = readFixture();
    // Pins the number of slips: with a shorter or unread fixture the loops below would check less,
    // or nothing, and still pass.
    QCOMPARE(rec->m_slipCount, 20);
    // Every record into no object, and into the slip object of every other
    // type: nothing written. The T5008 and the RRSP receipt write into no
    // object at all.
    for (int i = 0; i < rec->m_slipCount; ++i) {
        TaxSlip *record = rec->m_slips[i];
        // Passes by returning, as there is no object to compare.
        record->copyToSlipData(nullptr);
        for (int type = 1; type <= 26; ++type) {
            // Its own type is the one object that a record may write into, which copiesEveryKind
            // covers.
            if (type == record->getSlipType())
                continue;
            std::unique_ptr<CTaxData_Form> slip(IndividualTaxData::AllocSlipData(type));
            // Not every number from 1 to 26 needs to have a slip object; those without one are
            // passed over.
            if (!slip)
                continue;
            // Each pair of record and type gets a new object with sentinels, so a stray write is
            // reported for the pair that caused it.
            fillSentinels(slip.get());
            const QVariantMap before = snapshot(slip.get());
            record->copyToSlipData(slip.get());
            // Compares the whole maps without tolerance, calculated fields included. That is
            // stricter than in copiesEveryKind and fits here, because a copy that writes nothing
            // gives no reason for a calculated field to change.
            QVERIFY2(snapshot(slip.get()) == before,
                     qPrintable(QStringLiteral("slip %1 wrote into type %2").arg(i).arg(type)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSlipCopy)
#include "tst_slipcopy.moc"
