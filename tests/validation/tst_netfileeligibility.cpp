// Whether a return may be filed electronically or re-filed, and the re-file
// state, for returns built from text fixtures.
#include <QtTest>

#include "CEfileEligibility.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
// An Ontario return (a supported province, so no province reason), S.I.N.
// starting with 1.
const char *const kBase = "jurisdiction 9\nform 1\nset sin 123456782\nset provinceOfResidence 9\n";

// The texts are compared whole with what the checker returns, so a change of wording, spacing or
// punctuation there has to be repeated here, or the rows that expect it fail.
const char *const kProvince =
    "Corvella cannot create NETFILE/EFILE for your province. It will be supported in the future.";
// The two S.I.N. rules differ by mode: EFILE (mode 1) refuses a first digit of 0, while NETFILE
// (mode 2) refuses only 08 and 09. So 081234567 is refused in both modes, each with its own text,
// and 046454286 passes for NETFILE.
const char *const kSinEfile = "Tax return which has SIN number starting with '0' is not eligible for EFILE.";
const char *const kSinNetfile = "Tax return which has SIN number starting with 09 or 08 is not eligible for Netfile.";
const char *const kSchD = "NetFile/EFile doesn't allow the residency type specified in form T1248 Schedule D.";
const char *const kSelfEmp = "The tax return is not eligible to use Netfile/Efile, because the self-employment "
                             "province is not the same as the tax province.";
const char *const kRevoked = "This tax return is not eligible for EFILE because you chose to revoke the previously "
                             "filed election to keep a fiscal period that does not end on a Dec. 31 fiscal period.";
const char *const kBankrupt = "This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.";
const char *const kDeceased = "This tax return is not eligible to for NETFILE/EFILE, because the tax payer is deceased.";
const char *const kRcCombination = "This return is not eligible for Netfile, because there are combination of "
                                   "RC267/RC268/RC269 in tax return.";
const char *const kT1dd = "Form T1DD can only be submitted by paper return; or you can change direct deposit "
                          "information with CRA first by contacting CRA office, then remove form T1DD before creating "
                          "the NETFILE.";
const char *const kT2209 = "This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.";
const char *const kSfd = "The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                         "self-business and/or work expenses forms.";
const char *const kFarm = "This tax return is not eligible for NETFILE, since the province of main farmstead in form "
                          "T1163 is not same as the province of residence on Dec. 31.";

// Each "form" line of a fixture adds one more form, so repeat("form 35\n", 4) makes a return with
// four of them. An n of 0 or less gives an empty string.
QString repeat(const QString &line, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += line;
    return out;
}

// Keeps order and duplicates, since some rows expect the same reason twice. As a QStringList, the
// result can be compared with QCOMPARE, which names the first item that differs.
QStringList toList(const std::list<CString> &reasons)
{
    QStringList out;
    for (const CString &r : reasons)
        out << r;
    return out;
}
} // namespace

// Qt Test runs the private slots in order. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestNetfileEligibility : public QObject
{
    Q_OBJECT
private slots:
    // Called once, before the first test function. The T1DD row in test mode raises a message, and
    // electronicFile() reads it back from the hook.
    void initTestCase() { CMessageHook::setMode(CMessageHook::Scripted); }

    // Mode 1 is EFILE, 2 is NETFILE and 0 is neither. "expected" lists only the reasons that the
    // call adds, in the order it adds them.
    void electronicFile_data()
    {
        // Each row must stream its values in the order and with the types of these columns. A C
        // string literal is stored as a QString, so it fits the fixture column.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QStringList>("expected");

        // Held as a QString because two C strings cannot be joined with +.
        const QString base = kBase;
        // The base alone gives no reason, so a reason in a row that extends it comes from the
        // lines which that row adds.
        QTest::newRow("Ontario, nothing wrong") << base << 2 << false << QStringList();
        // Code 14 is above 13 and not a supported province: the reason twice.
        QTest::newRow("this edition's return")
            << "jurisdiction 14\nform 1\nset sin 123456782\n" << 2 << false << QStringList{kProvince, kProvince};
        QTest::newRow("NETFILE, S.I.N. 08") << "jurisdiction 9\nform 1\nset sin 081234567\n" << 2 << false
                                            << QStringList{kSinNetfile};
        QTest::newRow("EFILE, S.I.N. 08") << "jurisdiction 9\nform 1\nset sin 081234567\n" << 1 << false
                                          << QStringList{kSinEfile};
        QTest::newRow("NETFILE, S.I.N. 04") << "jurisdiction 9\nform 1\nset sin 046454286\n" << 2 << false
                                            << QStringList();
        QTest::newRow("another mode skips the S.I.N. rules") << "jurisdiction 9\nform 1\nset sin 081234567\n" << 0
                                                             << false << QStringList();
        QTest::newRow("Schedule D non-resident") << base + "form 207\nset residencyType 3\n" << 2 << false
                                                 << QStringList{kSchD};
        QTest::newRow("Schedule D deemed resident") << base + "form 207\nset residencyType 2\n" << 2 << false
                                                    << QStringList();
        // The base names no selfEmploymentProvince and passes, so an unset value is not taken as a
        // mismatch; only a set one that differs, here 2 against 9, gives the reason.
        QTest::newRow("self-employed in another province") << base + "set selfEmploymentProvince 2\n" << 2 << false
                                                           << QStringList{kSelfEmp};
        QTest::newRow("self-employed in the same province") << base + "set selfEmploymentProvince 9\n" << 2 << false
                                                            << QStringList();
        // One fixture for both modes: the revoked election counts for EFILE only and comes before
        // the bankruptcy, which counts for both. Setting postBankruptReturn neither adds a reason
        // nor lifts the bankruptcy one.
        const QString bankrupt = base + "set bankruptDate 2024-06-01\nset revokedFiscalPeriod 1\nset postBankruptReturn 1\n";
        QTest::newRow("EFILE, bankrupt, revoked, post-bankrupt") << bankrupt << 1 << false
                                                                 << QStringList{kRevoked, kBankrupt};
        QTest::newRow("NETFILE, bankrupt") << bankrupt << 2 << false << QStringList{kBankrupt};
        QTest::newRow("NETFILE, deceased") << base + "set deathDate 2024-08-01\n" << 2 << false
                                           << QStringList{kDeceased};
        QTest::newRow("EFILE, deceased") << base + "set deathDate 2024-08-01\n" << 1 << false << QStringList();
        QTest::newRow("one RC amount") << base + "set rc267Amount 100\n" << 2 << false << QStringList();
        // The -5 shows that a negative amount counts as present; a test for amounts above 0 would
        // find only one here and give no reason.
        QTest::newRow("two RC amounts") << base + "set rc267Amount 100\nset rc269Amount -5\n" << 2 << false
                                        << QStringList{kRcCombination};
        QTest::newRow("T1DD") << base + "form 52\n" << 2 << false << QStringList{kT1dd};
        QTest::newRow("T1DD in test mode") << base + "form 52\n" << 2 << true << QStringList();
        QTest::newRow("three T2209") << base + repeat("form 35\n", 3) << 2 << false << QStringList();
        QTest::newRow("four T2209") << base + repeat("form 35\n", 4) << 1 << false << QStringList{kT2209};
        QTest::newRow("twelve T776") << base + repeat("form 12\n", 12) << 2 << false << QStringList();
        QTest::newRow("thirteen T776") << base + repeat("form 12\n", 13) << 2 << false << QStringList{kSfd};
        // A T5013 statement counts its sections (here 2: business and
        // rental): with 11 T776 that is 13.
        QTest::newRow("T5013 of two sections and eleven T776")
            << base + repeat("form 12\n", 11) + "form 38\nset sectionKind1 1\nset sectionKind2 0\n" << 2 << false
            << QStringList{kSfd};
        // Ten and two make 12, which is still within the limit. The pair of rows fixes how a
        // statement is counted: taken as one form, the eleven T776 of the row above would also
        // make 12 and pass. A sectionKind2 set to 0 still counts as a section.
        QTest::newRow("T5013 of two sections and ten T776")
            << base + repeat("form 12\n", 10) + "form 38\nset sectionKind1 1\nset sectionKind2 0\n" << 2 << false
            << QStringList();
        // Each farm form is compared with residence 9 on its own: provinces 2 and 3 give one
        // reason each, and the 9 between them gives none.
        QTest::newRow("farm in another province, twice")
            << base + "form 15\nset farmProvince 2\nform 15\nset farmProvince 9\nform 15\nset farmProvince 3\n" << 2
            << false << QStringList{kFarm, kFarm};
    }

    void electronicFile()
    {
        QFETCH(QString, fixture);
        QFETCH(int, mode);
        QFETCH(bool, testMode);
        QFETCH(QStringList, expected);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        // A failed check returns from the function, so a family that could not be built is not
        // dereferenced below.
        QVERIFY2(f, qPrintable(error));
        // The hook is shared by all the rows, so messages left from an earlier row would upset the
        // counts below.
        CMessageHook::clearShown();
        // The list starts with an entry to show that the call appends its reasons and does not
        // clear what the caller already had.
        std::list<CString> reasons{"earlier"};
        CEfileEligibility::IsEligibleForElectronicFile(*f->getTaxpayer(), (unsigned char)mode, reasons, testMode);
        QCOMPARE(toList(reasons), QStringList{"earlier"} + expected);
        const auto shown = CMessageHook::shown();
        // The expectation follows the fixture text: a new row with "form 52" in test mode must
        // show exactly this one message, and any other row must show none.
        if (testMode && fixture.contains(QLatin1String("form 52"))) {
            // The size is compared first because front() must not be called on an empty list.
            QCOMPARE(int(shown.size()), 1);
            QCOMPARE(shown.front().title, QStringLiteral("Corvella 2020"));
            QCOMPARE(shown.front().text, QStringLiteral("Netfile will skip T1DD form."));
        } else {
            QVERIFY(shown.isEmpty());
        }
    }

    void reFile_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("mode");
        // At most one reason is expected for a row; an empty string means that none is added.
        QTest::addColumn<QString>("expected");

        const QString base = kBase;
        const QString migrant = QStringLiteral("Re-File is not allowed for tax return of an immigrant or emigrant in "
                                               "the tax year.");
        QTest::newRow("nothing") << base << 2 << QString();
        // The entry date adds nothing here, as under EFILE it is no reason by itself; the row two
        // below shows that.
        QTest::newRow("bankrupt") << base + "set bankruptDate 2024-06-01\nset entryDate 2024-03-01\n" << 1
                                  << "Re-File cannot change a return with regard to bankruptcy.";
        QTest::newRow("NETFILE, entry date") << base + "set entryDate 2024-03-01\n" << 2 << migrant;
        QTest::newRow("EFILE, entry date only") << base + "set entryDate 2024-03-01\n" << 1 << QString();
        QTest::newRow("EFILE, departure date") << base + "set departureDate 2024-10-01\n" << 1 << migrant;
    }

    void reFile()
    {
        QFETCH(QString, fixture);
        QFETCH(int, mode);
        QFETCH(QString, expected);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        std::list<CString> reasons{"earlier"};
        const int n = CEfileEligibility::IsEligibleForReFile(*f->getTaxpayer(), (unsigned char)mode, reasons);
        const QStringList want = expected.isEmpty() ? QStringList{"earlier"} : QStringList{"earlier", expected};
        QCOMPARE(toList(reasons), want);
        // The return value is the length of the whole list, with the caller's entry included: 1
        // when nothing is added and 2 with one reason.
        QCOMPARE(n, int(want.size()));
    }

    // The summary is copied, the T1 flagged, status 2 recorded; clearing the
    // flag ends the re-file state. Without a summary: -1, the T1 untouched,
    // the new re-file summary left in the return.
    void preparesReFile()
    {
        QString error;
        Family f(ReturnBuilder::build(QString(kBase) + "form 93\nset firstName Anne\n", &error));
        QVERIFY2(f, qPrintable(error));
        IndividualTaxData &p = *f->getTaxpayer();
        QCOMPARE(CEfileEligibility::prepareForReFile(p), 0);
        // The same pointer is read again after UnsetReFile, so the flag has to change in this T1
        // object itself.
        auto *t1 = dynamic_cast<TaxData_T1New *>(p.getT1());
        QCOMPARE(int(t1->amendedFlag), 1);
        QCOMPARE(int(t1->filingStatus), 2);
        auto *copy = dynamic_cast<TaxData_T1KSNew *>(p.GetFormData(FORM_T1_SUMMARY_AMENDED, false));
        QVERIFY(copy);
        // The name is set only in form 93 of the fixture, so finding it in the amended summary
        // shows that the contents were copied and not just an empty form made.
        QCOMPARE(QString(copy->firstName.value()), QStringLiteral("Anne"));
        QCOMPARE(CEfileEligibility::UnsetReFile(p), 0);
        QCOMPARE(int(t1->amendedFlag), 0);

        Family g(ReturnBuilder::build(kBase, &error));
        QVERIFY2(g, qPrintable(error));
        QCOMPARE(CEfileEligibility::prepareForReFile(*g->getTaxpayer()), -1);
        QVERIFY(g->getTaxpayer()->HasForm(FORM_T1_SUMMARY_AMENDED));
        QCOMPARE(int(dynamic_cast<TaxData_T1New *>(g->getTaxpayer()->getT1())->amendedFlag), 0);
    }

    // Only the first n numbers are looked at.
    void reFileCompareMap_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("found");
        QTest::newRow("second is a key") << QList<int>{1, 15000} << 2 << true;
        QTest::newRow("first is a key") << QList<int>{10100} << 1 << true;
        QTest::newRow("none is") << QList<int>{1, 2, 3} << 3 << false;
        QTest::newRow("key beyond n") << QList<int>{1, 15000} << 1 << false;
        QTest::newRow("n is 0") << QList<int>{10100} << 0 << false;
        // With n at 0 or below no number is read, even though the first one is a key.
        QTest::newRow("n is negative") << QList<int>{10100} << -1 << false;
    }
    void reFileCompareMap()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, n);
        QFETCH(bool, found);
        ReFileCompareMap map;
        // One entry gets only an original value and the other only a current one; both must be
        // found, because the key alone decides.
        map[10100].originalValue = "52000.00";
        map[15000].currentValue = "60000.00";
        QCOMPARE(CEfileEligibility::foundFieldNumberInReFileCompareMap(map, numbers.constData(), n), found);
        // An empty map finds nothing, even with the full length passed in place of the row's n.
        QVERIFY(!CEfileEligibility::foundFieldNumberInReFileCompareMap(ReFileCompareMap(), numbers.constData(),
                                                                       int(numbers.size())));
    }
};

// Starts the tests without a GUI application. The moc output is included after it because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestNetfileEligibility)
#include "tst_netfileeligibility.moc"
