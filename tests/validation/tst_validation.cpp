// Validation of returns built from text fixtures: the records of each person
// and the cross-spouse messages compared byte for byte with the golden dumps
// of tests/data/validation, and the driver's own rules on small returns.
#include <QtTest>
#include <memory>

#include "CFamilyTaxData.h"
#include "CValidateRecords.h"
#include "FamilyValidator.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "IndividualValidator.h"
#include "TaxData_T1135New.h"
#include "support/FamilyHolder.h"

namespace {
QString dataPath(const QString &name)
{
    return qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/validation/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every person's records (the spouse's only on a coupled return) and, on a
// coupled return, the cross-spouse messages of each side.
QString dumpFamily(CFamilyTaxData &family)
{
    FamilyValidator v(family);
    QString out;
    for (bool spouse : {false, true}) {
        CValidateRecords records;
        CString name = QStringLiteral("(untouched)");
        const int n = v.ValidateTaxReturn(2, records.list(), name, spouse, false);
        if (spouse && !family.IsCoupledReturn())
            continue;
        out += QStringLiteral("person %1: %2 records\n").arg(name).arg(n);
        out += CValidateRecords::dump(records.list());
    }
    if (family.IsCoupledReturn()) {
        for (bool spouse : {false, true}) {
            std::list<CString> messages;
            const int n = v.ValidateWithCoupled(2, messages, spouse);
            out += QStringLiteral("coupled %1: %2 messages\n").arg(spouse ? "spouse" : "taxpayer").arg(n);
            for (const CString &m : messages)
                out += QStringLiteral("  ") + m + QLatin1Char('\n');
        }
    }
    return out;
}

// A slip or form whose own check answers as scripted.
class ScriptedForm : public CTaxData_Form
{
public:
    ScriptedForm(int kind, int type, int result, QStringList texts)
        : CTaxData_Form(kind, type), m_result(result), m_texts(std::move(texts))
    {
    }
    int Validate(int, std::list<CString> &out) override
    {
        for (const QString &t : m_texts)
            out.push_back(CString(t));
        return m_result;
    }
    int m_result;
    QStringList m_texts;
};

class ScriptedT1135 : public TaxData_T1135New
{
public:
    int Validate(int, std::list<CString> &) override { return 1; }
};

void replaceForm(STRUCT_FORMDATA_ITEM_2004 *item, CTaxData_Form *with)
{
    delete item->pForm;
    item->pForm = with;
}
} // namespace

class TestValidation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void goldenDumps_data();
    void goldenDumps();
    void slipAndFormRecordsFollowTheirOwnResult();
    void bankruptPersonSkipsSelectedFinancialDataFormsButNotT2091();
    void spouseOfASingleReturnIsNotValidated();
    void t1135Records_data();
    void t1135Records();
    void amountTolerance_data();
    void amountTolerance();
    void coupledRules_data();
    void coupledRules();
};

void TestValidation::goldenDumps_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("clean") << QStringLiteral("clean");
    QTest::newRow("findings") << QStringLiteral("findings");
    QTest::newRow("coupled") << QStringLiteral("coupled");
    QTest::newRow("bankrupt") << QStringLiteral("bankrupt");
    QTest::newRow("t1159") << QStringLiteral("t1159");
    QTest::newRow("formfields") << QStringLiteral("formfields");
    QTest::newRow("formfields-edge") << QStringLiteral("formfields-edge");
}

void TestValidation::goldenDumps()
{
    QFETCH(QString, fixture);
    Family f = buildFamily(QString::fromUtf8(readFile(dataPath(fixture + QStringLiteral(".txt")))));
    QVERIFY(f);
    const QByteArray got = dumpFamily(*f).toUtf8();
    const QString golden = dataPath(fixture + QStringLiteral(".golden"));
    if (qEnvironmentVariableIsSet("CORVELLA_WRITE_GOLDEN")) {
        QFile out(golden);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(got);
    }
    QCOMPARE(got, readFile(golden));
}

void TestValidation::slipAndFormRecordsFollowTheirOwnResult()
{
    Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\nset firstName A\nset lastName B\n"
                                    "set maritalStatus 5\nset foreignPropertyAnswer 1\n"
                                    "slip 1\nslip 2\nform 7\nform 12\n"));
    QVERIFY(f);
    IndividualTaxData *p = f->getTaxpayer();
    auto slip = p->slips().begin();
    // A finding without text: an empty record. Text with a zero result: nothing.
    delete (*slip)->pSlip;
    (*slip)->pSlip = new ScriptedForm(FROM_SLIP, 1, 1, {});
    ++slip;
    delete (*slip)->pSlip;
    (*slip)->pSlip = new ScriptedForm(FROM_SLIP, 2, 0, {QStringLiteral("not reported")});
    auto form = std::next(p->forms().begin());
    replaceForm(*form, new ScriptedForm(FROM_FORM, 7, 2, {QStringLiteral("first"), QStringLiteral("second")}));

    CValidateRecords records;
    records.list().push_back(new _STRUCT_FORM_VALIDATE_INFO); // one already there counts too
    QCOMPARE(IndividualValidator(*p).Validate(2, records.list()), 3);
    QCOMPARE(CValidateRecords::dump(records.list()),
             QStringLiteral("kind 0 type 0\nkind 1 type 1\nkind 2 type 7\n  first\n  second\n"));
}

void TestValidation::bankruptPersonSkipsSelectedFinancialDataFormsButNotT2091()
{
    // Bankrupt on 30 June 2024: T2125 (business, financial data) is not
    // validated; the two T2091 forms are.
    Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\nset maritalStatus 5\nset foreignPropertyAnswer 1\n"
                                    "set bankruptDate 2024-06-30\nform 125\nform 147\nform 160\n"));
    QVERIFY(f);
    IndividualTaxData *p = f->getTaxpayer();
    auto it = std::next(p->forms().begin());
    for (int type : {125, 147, 160}) {
        replaceForm(*it, new ScriptedForm(FROM_FORM, type, 1, {QStringLiteral("form %1").arg(type)}));
        ++it;
    }
    CValidateRecords records;
    IndividualValidator(*p).Validate(2, records.list());
    QStringList kinds;
    for (auto *r : records.list())
        kinds << QStringLiteral("%1/%2").arg(r->kind).arg(r->type);
    QVERIFY2(!kinds.contains(QStringLiteral("2/125")), qPrintable(kinds.join(' ')));
    QVERIFY(kinds.contains(QStringLiteral("2/147")));
    QVERIFY(kinds.contains(QStringLiteral("2/160")));
}

void TestValidation::spouseOfASingleReturnIsNotValidated()
{
    Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\nset firstName A\nset lastName B\nslip 9\n"));
    QVERIFY(f);
    CValidateRecords records;
    CString name = QStringLiteral("kept");
    QCOMPARE(FamilyValidator(*f).ValidateTaxReturn(2, records.list(), name, true, false), 0);
    QCOMPARE(QString(name), QStringLiteral("kept"));
    QCOMPARE(records.count(), 0);
    std::list<CString> messages;
    QCOMPARE(FamilyValidator(*f).ValidateWithCoupled(2, messages, false), 0);
}

void TestValidation::t1135Records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("dump");
    // Nothing entered: name, S.I.N., address and the cost threshold (4 findings).
    QTest::newRow("empty") << QStringLiteral("form 101\n") << false << 4
                           << QStringLiteral("kind 2 type 101\n"
                                             "  Please enter the first name and last name of the filer in form T1135.\n"
                                             "  Please enter a valid social insurance number of the filer in form T1135.\n"
                                             "  Please complete the filer's address in form T1135.\n"
                                             "  The total cost of specified foreign property in form T1135 must be more than $100,000 for the form to be filed.\n");
    // 60,000 + 40,000.01 = 100,000.01 is above the threshold; all else entered.
    QTest::newRow("complete") << QStringLiteral("form 101\nset firstName Ann\nset lastName Lee\nset sin 046454286\n"
                                                "set address1 \"1 Main St\"\nset city Ottawa\n"
                                                "set fundsAbroad 60000\nset realProperty 40000.01\n")
                              << false << 0 << QString();
    // A finding without text still shows a sentence.
    QTest::newRow("no text") << QStringLiteral("form 101\n") << true << 1
                             << QStringLiteral("kind 2 type 101\n  ") + IndividualValidator::t1135NoTextMessage() + "\n";
    // Two T1135 forms: none is "the" T1135.
    QTest::newRow("two") << QStringLiteral("form 101\nform 101\n") << false << 0 << QString();
}

void TestValidation::t1135Records()
{
    QFETCH(QString, text);
    QFETCH(bool, scripted);
    QFETCH(int, result);
    QFETCH(QString, dump);
    Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\n") + text);
    QVERIFY(f);
    if (scripted)
        replaceForm(f->getTaxpayer()->forms().back(), new ScriptedT1135);
    CValidateRecords records;
    QCOMPARE(FamilyValidator(*f).ValidateT1135(2, records.list()), result);
    QCOMPARE(CValidateRecords::dump(records.list()), dump);
}

void TestValidation::amountTolerance_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("reported");
    // 52080 must reach 1.50; 1.495 falls short by 0.005, less than 0.009.
    QTest::newRow("1.00") << QStringLiteral("1.00") << true;
    QTest::newRow("1.495") << QStringLiteral("1.495") << false;
    QTest::newRow("2.00") << QStringLiteral("2.00") << false;
}

void TestValidation::amountTolerance()
{
    QFETCH(QString, amount);
    QFETCH(bool, reported);
    Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\nset maritalStatus 5\nset taxBeneficiaryElection 1\n"
                                    "set deathDate 2024-03-01\nset beneficiaryAmount %1\nslip 9\nset sharePct 100\n")
                         .arg(amount));
    QVERIFY(f);
    CValidateRecords records;
    IndividualValidator(*f->getTaxpayer()).Validate(2, records.list());
    QCOMPARE(CValidateRecords::dump(records.list()).contains(QStringLiteral("(Field 52080) must be more than $1.")),
             reported);
}

void TestValidation::coupledRules_data()
{
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QStringList>("messages");
    const QString adoption = QStringLiteral("The total of field 31300 (adoption) for child 2 in both returns is more than $19066.00.");
    // 10000 + 9066 = 19066 is the limit itself; 9066.01 is 0.01 above it.
    QTest::newRow("adoption at the limit") << QStringLiteral("set adoptionChild02 10000") << QStringLiteral("set adoptionChild02 9066")
                                           << QStringList{};
    QTest::newRow("adoption above") << QStringLiteral("set adoptionChild02 10000") << QStringLiteral("set adoptionChild02 9066.01")
                                    << QStringList{adoption};
    QTest::newRow("T1032 on both sides") << QStringLiteral("form 118") << QStringLiteral("form 118") << QStringList{};
    QTest::newRow("T778 on one side") << QStringLiteral("form 13") << QString() << QStringList{};
    QTest::newRow("T778 both unmarked") << QStringLiteral("form 13") << QStringLiteral("form 13")
                                        << QStringList{QStringLiteral("One tax return should claim it has higher net income in form T778 for child care expenses.")};
    // UCCB 1000; adjusted net incomes 30000 - 1000 = 29000 and 28000: the
    // difference equals the UCCB, so nothing; with 27999 it is 1 more.
    QTest::newRow("UCCB difference equal") << QStringLiteral("set uccbIncome 1000\nset netIncome 30000")
                                           << QStringLiteral("set netIncome 28000") << QStringList{};
    QTest::newRow("UCCB difference above") << QStringLiteral("set uccbIncome 1000\nset netIncome 30000")
                                           << QStringLiteral("set netIncome 27999")
                                           << QStringList{QStringLiteral("UCCB must be claimed by your spouse because your spouse has lower net income.")};
    // The home buyers' amounts are compared with 10000 together.
    QTest::newRow("home buyers 10000") << QStringLiteral("set homeBuyersAmount 5000") << QStringLiteral("set homeBuyersAmount 5000")
                                       << QStringList{};
    QTest::newRow("home buyers above") << QStringLiteral("set homeBuyersAmount 5000") << QStringLiteral("set homeBuyersAmount 5000.01")
                                       << QStringList{QStringLiteral("The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000.")};
}

void TestValidation::coupledRules()
{
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(QStringList, messages);
    const QString t1 = QStringLiteral("jurisdiction 14\nform 1\nset maritalStatus 0\n");
    Family f = buildFamily(t1 + mine + QStringLiteral("\nperson spouse\n") + t1 + theirs + QStringLiteral("\n"));
    QVERIFY(f);
    std::list<CString> out;
    FamilyValidator(*f).ValidateWithCoupled(2, out, false);
    QStringList got(out.begin(), out.end());
    QCOMPARE(got, messages);
}

QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
