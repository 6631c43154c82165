#include <QtTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include "CClock.h"
#include "CPostCodeInfo.h"
#include "FormCoreUtil.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "FormTypes.h"

namespace {
const QRegularExpression kJavaIdentifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));

bool federalListHolds(int type)
{
    for (int i = 0; i < Federal_Forms_Num; ++i)
        if (Federal_Forms_Info[i] == type)
            return true;
    return false;
}
} // namespace

class TestTables : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CClock::release(); }

    void everyNumberInRangeAnswersAndNothingOutside()
    {
        for (int t = 0; t <= FORM_MAX; ++t) {
            const FormInfoRecord *r = getFormInfo(t);
            QVERIFY(r);
            QCOMPARE(r->type, t);
            QVERIFY(r->shortName && r->longName && r->formName && r->identifier && r->otherText && r->descFile);
        }
        for (int t = 0; t <= SLIP_MAX; ++t) {
            QVERIFY(getSlipInfo(t));
            QCOMPARE(getSlipInfo(t)->type, t);
        }
        for (int t = 1; t <= WIZARD_MAX; ++t) {
            QVERIFY(getTaxWizardInfo(t));
            QCOMPARE(getTaxWizardInfo(t)->type, t);
        }
        for (int c = 0; c < PROV_COUNT; ++c) {
            QVERIFY(getProvInfo(c));
            QCOMPARE(getProvInfo(c)->code, c);
        }
        for (int c = 0; c < PROV_SLOT_COUNT; ++c)
            QVERIFY(getProvinceFormsInfo(c));

        for (int bad : {-1, FORM_MAX + 1, 32767, int(0x80000000)})
            QVERIFY(!getFormInfo(bad));
        QVERIFY(!getSlipInfo(-1));
        QVERIFY(!getSlipInfo(SLIP_MAX + 1));
        QVERIFY(!getTaxWizardInfo(0));
        QVERIFY(!getTaxWizardInfo(WIZARD_MAX + 1));
        QVERIFY(!getProvInfo(-1));
        QVERIFY(!getProvInfo(PROV_COUNT));
        QVERIFY(!getProvinceFormsInfo(-1));
        QVERIFY(!getProvinceFormsInfo(PROV_SLOT_COUNT)); // 14..16 have no plug-in slot
        QCOMPARE(getFederalForm(-1), 0);
        QCOMPARE(getFederalForm(Federal_Forms_Num), 0);
        QCOMPARE(getFormShortName(FORM_MAX + 1), "");
        QCOMPARE(getFormName(-5), "");
        QCOMPARE(getSlipName(SLIP_MAX + 1), "");
        QCOMPARE(getTaxWizardName(0), "");
        QCOMPARE(getProvShortCode(PROV_COUNT), "");
    }

    void formRecordsCarryNamesAndPlaceholders()
    {
        QCOMPARE(getFormShortName(FORM_T1), "T1");
        QCOMPARE(getFormName(FORM_T1135), "T1135");
        QCOMPARE(getFormName(FORM_T2125_COMMISSION), "T2125");
        QCOMPARE(getFormInfo(FORM_T2125_COMMISSION)->descFile, getFormInfo(FORM_T2125)->descFile);

        // The numbers without a form of their own: "Form N", no description file.
        int placeholders = 0;
        for (int t = 1; t <= FORM_MAX; ++t) {
            const FormInfoRecord *r = getFormInfo(t);
            if (QByteArray(r->identifier) != "FORM_" + QByteArray::number(t))
                continue;
            ++placeholders;
            QCOMPARE(QByteArray(r->shortName), "Form " + QByteArray::number(t));
            QCOMPARE(r->descFile, "");
            QVERIFY(!federalListHolds(t));
            QCOMPARE(getFormProv(t), PROV_NONE);
        }
        QCOMPARE(placeholders, 84);
        QCOMPARE(getFormShortName(10), "Form 10");
        QCOMPARE(getFormShortName(211), "Form 211");

        // Print-engine constants: valid identifiers, one per form.
        QSet<QByteArray> seen;
        for (int t = 1; t <= FORM_MAX; ++t) {
            const QByteArray id = getFormInfo(t)->identifier;
            QVERIFY2(kJavaIdentifier.match(QString::fromUtf8(id)).hasMatch(), id.constData());
            QVERIFY2(!seen.contains(id), id.constData());
            seen.insert(id);
        }
        QSet<QByteArray> slipNames;
        for (int t = 1; t <= SLIP_MAX; ++t) {
            const QByteArray n = getSlipName(t);
            QVERIFY2(kJavaIdentifier.match(QString::fromUtf8(n)).hasMatch(), n.constData());
            QVERIFY(!slipNames.contains(n));
            slipNames.insert(n);
        }
        QCOMPARE(getSlipName(SLIP_T4FHSA), "T4FHSA");

        for (int t = 0; t <= FORM_MAX; ++t) {
            const bool deps = t == FORM_T1 || t == FORM_SCH5 || t == FORM_T778 || t == FORM_SCH6;
            QCOMPARE(getFormInfo(t)->bDependants, deps);
        }
    }

    void wizardAndJurisdictionTables()
    {
        for (int t = 1; t <= WIZARD_MAX; ++t)
            QCOMPARE(getTaxWizardInfo(t)->bCreateAlways, t != WIZ_PROVINCIAL);
        QVERIFY(!Global_TaxWizard_Info[0].bCreateAlways);

        // A plug-in exactly where the jurisdiction is supported, named after its code.
        for (int c = 0; c < PROV_COUNT; ++c) {
            const ProvInfoRecord *r = getProvInfo(c);
            const QByteArray lib = r->libBaseName;
            QCOMPARE(!lib.isEmpty(), IsProvinceSupported(c));
            if (!lib.isEmpty())
                QCOMPARE(lib, "ProvReturn" + QByteArray(r->shortCode));
            if (c > 0)
                QVERIFY(*r->name && *r->shortCode);
        }
        QCOMPARE(getProvName(PROV_QC), "Quebec");
        QCOMPARE(getProvShortCode(PROV_NR_T1159), "NR216");
    }

    void provincialListsAgreeWithFormJurisdictions()
    {
        QCOMPARE(getProvinceFormsInfo(PROV_NONE)->count, 0);
        QCOMPARE(getProvinceFormsInfo(PROV_QC)->count, 0);
        for (int c = 1; c < PROV_SLOT_COUNT; ++c) {
            const ProvFormsRecord *r = getProvinceFormsInfo(c);
            QCOMPARE(r->count, c == PROV_QC ? 0 : 2);
            for (int i = 0; i < r->count; ++i) {
                QCOMPARE(int(getFormProv(r->items[i].type)), c);
                QVERIFY(!federalListHolds(r->items[i].type));
            }
        }
    }

    void federalListHoldsLiveFederalFormsOnce()
    {
        QSet<int> seen;
        for (int i = 0; i < Federal_Forms_Num; ++i) {
            const int t = getFederalForm(i);
            QVERIFY(t >= 1 && t <= FORM_MAX);
            QVERIFY(!seen.contains(t));
            seen.insert(t);
            QVERIFY2(!IsFormExpired(t, 0), qPrintable(QString::number(t)));
            QCOMPARE(getFormProv(t), PROV_NONE);
            QVERIFY(*getFormInfo(t)->descFile);
        }
        for (int t : {FORM_T1, FORM_T1_SUMMARY, FORM_T1159, FORM_SCH_AB, FORM_SCH_C, FORM_T2125_COMMISSION})
            QVERIFY(seen.contains(t));
        // Forms the federal libraries do not make.
        for (int t : {FORM_AB_S11, FORM_SK_81, FORM_T1273, FORM_SELFEMP_19, FORM_RETIRED_114})
            QVERIFY(!seen.contains(t));
    }

    void predicates_data()
    {
        QTest::addColumn<QString>("fn");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("expected");

        const struct { const char *fn; int arg; int expected; } cases[] = {
            {"multiple", FORM_T776, 1}, {"multiple", FORM_T2125, 1}, {"multiple", FORM_T2209, 1},
            {"multiple", FORM_T777S, 1}, {"multiple", FORM_T1273, 1}, {"multiple", FORM_T2091_2, 1},
            {"multiple", FORM_T1, 0}, {"multiple", FORM_T1_SUMMARY, 0}, {"multiple", FORM_SCH9, 0},
            {"multiple", 0, 0}, {"multiple", FORM_MAX + 1, 0}, {"multiple", -1, 0},
            {"expired", FORM_UNUSED_2, 1}, {"expired", FORM_SCH8_OLD, 1}, {"expired", FORM_UNUSED_198, 1},
            {"expired", FORM_SELFEMP_19, 0}, {"expired", FORM_SELFEMP_33, 0}, {"expired", FORM_SCH8, 0},
            {"expired", FORM_T1, 0}, {"expired", FORM_MAX + 1, 0},
            {"sfd", FORM_T2125_COMMISSION, 1}, {"sfd", FORM_T2091, 1}, {"sfd", FORM_T1163, 1},
            {"sfd", FORM_T777S, 1}, {"sfd", FORM_T1273, 1}, {"sfd", FORM_SELFEMP_22, 1},
            {"sfd", FORM_TL2, 1}, {"sfd", FORM_T1M, 0}, {"sfd", FORM_T1, 0},
            {"formShare", FORM_T2125, 1}, {"formShare", FORM_T2091_2, 1}, {"formShare", FORM_T5013, 1},
            {"formShare", FORM_T1032, 0}, {"formShare", FORM_T777, 0}, {"formShare", FORM_T1, 0},
            {"slipShare", SLIP_T5, 1}, {"slipShare", SLIP_T3, 1}, {"slipShare", SLIP_T5013, 1},
            {"slipShare", SLIP_T4, 0}, {"slipShare", SLIP_UNUSED_12, 0}, {"slipShare", SLIP_MAX + 1, 0},
            {"supported", PROV_AB, 1}, {"supported", PROV_PE, 1}, {"supported", PROV_SK, 1},
            {"supported", PROV_YT, 1}, {"supported", PROV_QC, 0}, {"supported", PROV_NONE, 0},
            {"supported", PROV_NR, 0}, {"supported", PROV_NR_217, 0}, {"supported", -1, 0},
            {"formProv", FORM_AB_S2, PROV_AB}, {"formProv", FORM_AB_S11, PROV_AB},
            {"formProv", FORM_ON_S2, PROV_ON}, {"formProv", FORM_YT_S11, PROV_YT},
            {"formProv", FORM_SK_81, PROV_SK}, {"formProv", FORM_NU_S2, PROV_NU},
            {"formProv", FORM_T1, PROV_NONE}, {"formProv", 10, PROV_NONE}, {"formProv", -3, PROV_NONE},
        };
        for (const auto &c : cases)
            QTest::addRow("%s(%d)", c.fn, c.arg) << QString::fromLatin1(c.fn) << c.arg << c.expected;
    }

    void predicates()
    {
        QFETCH(QString, fn);
        QFETCH(int, arg);
        QFETCH(int, expected);
        int got = -1;
        if (fn == "multiple") got = IsMultipleForm(arg);
        else if (fn == "expired") got = IsFormExpired(arg, 0) || IsFormExpired(arg, PROV_NR);
        else if (fn == "sfd") got = IsSFDForm(arg);
        else if (fn == "formShare") got = IsFormSharable(arg);
        else if (fn == "slipShare") got = IsSlipSharable(arg);
        else if (fn == "supported") got = IsProvinceSupported(arg);
        else if (fn == "formProv") got = getFormProv(arg);
        QCOMPARE(got, expected);
    }

    void mandatoryForms_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<int>("jurisdiction");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("expected");
        QTest::newRow("T1 on a non-resident return") << 2 << int(PROV_NR) << FORM_T1 << true;
        QTest::newRow("T1 on a T1159-only return") << 2 << int(PROV_NR_T1159) << FORM_T1 << false;
        QTest::newRow("summary on section 217") << 2 << int(PROV_NR_217) << FORM_T1_SUMMARY << true;
        QTest::newRow("T1159 on a T1159-only return") << 2 << int(PROV_NR_T1159) << FORM_T1159 << true;
        QTest::newRow("T1159 elsewhere") << 2 << int(PROV_NR) << FORM_T1159 << false;
        QTest::newRow("Schedule A/B on 14") << 2 << int(PROV_NR) << FORM_SCH_AB << true;
        QTest::newRow("Schedule A/B on 16") << 2 << int(PROV_NR_217) << FORM_SCH_AB << true;
        QTest::newRow("Schedule A/B on 15") << 2 << int(PROV_NR_T1159) << FORM_SCH_AB << false;
        QTest::newRow("Schedule C on 16") << 2 << int(PROV_NR_217) << FORM_SCH_C << true;
        QTest::newRow("Schedule C on 14") << 2 << int(PROV_NR) << FORM_SCH_C << false;
        QTest::newRow("T183 for NETFILE") << 2 << int(PROV_NR) << FORM_T183 << false;
        QTest::newRow("T183 for EFILE") << 1 << int(PROV_NR) << FORM_T183 << true;
        QTest::newRow("Schedule 3 is only conditional") << 2 << int(PROV_NR) << FORM_SCH3 << false;
        QTest::newRow("type out of range") << 2 << int(PROV_NR) << FORM_MAX + 1 << false;
    }

    void mandatoryForms()
    {
        QFETCH(int, purpose);
        QFETCH(int, jurisdiction);
        QFETCH(int, type);
        QFETCH(bool, expected);
        QCOMPARE(IsFormMandatory((unsigned char)purpose, jurisdiction, type), expected);
    }

    void provinceFromShortCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("ON") << "ON" << int(PROV_ON);
        QTest::newRow("lower case") << "qc" << int(PROV_QC);
        QTest::newRow("blanks") << " YT " << int(PROV_YT);
        QTest::newRow("AB") << "AB" << int(PROV_AB);
        QTest::newRow("NU") << "NU" << int(PROV_NU);
        QTest::newRow("own non-resident code") << "NR" << int(PROV_NONE);
        QTest::newRow("outside Canada") << "US" << int(PROV_NONE);
        QTest::newRow("empty") << "" << int(PROV_NONE);
        QTest::newRow("one letter") << "O" << int(PROV_NONE);
        QTest::newRow("longer") << "ONT" << int(PROV_NONE);
    }

    void provinceFromShortCode()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(getProvince(text)), expected);
    }

    void provinceFromPostalCode_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("expected");
        const struct { const char *code; int prov; } cases[] = {
            {"A1B 2C3", PROV_NL}, {"B3H", PROV_NS}, {"C1A", PROV_PE}, {"E1C", PROV_NB},
            {"G1R", PROV_QC}, {"H2X", PROV_QC}, {"J4K", PROV_QC}, {"K1A 0B1", PROV_ON},
            {"k1a0b1", PROV_ON}, {"L5B", PROV_ON}, {"M5V", PROV_ON}, {"N2L", PROV_ON},
            {"P3A", PROV_ON}, {"R3C", PROV_MB}, {"S4P", PROV_SK}, {"T2P", PROV_AB},
            {"V6B", PROV_BC}, {"X0A", PROV_NU}, {"X0B", PROV_NU}, {"x0c", PROV_NU},
            {"X0E", PROV_NT}, {"X1A", PROV_NT}, {"Y1A", PROV_YT}, {"  M5V", PROV_ON},
            {"D1A", PROV_NONE}, {"Z9Z", PROV_NONE}, {"KKA", PROV_NONE}, {"1K1", PROV_NONE},
            {"K1?", PROV_NONE}, {"\xc3\x89" "1A", PROV_NONE}, {"", PROV_NONE}, {"K", PROV_NONE},
            {"K1", PROV_NONE}, {"   ", PROV_NONE},
        };
        for (const auto &c : cases)
            QTest::newRow(c.code[0] ? c.code : "(empty)") << QByteArray(c.code) << c.prov;
    }

    void provinceFromPostalCode()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, expected);
        CPostCodeInfo *info = CPostCodeInfo::GetInstance();
        QVERIFY(info);
        QCOMPARE(int(info->ProvFromPostCode(code.constData())), expected);
        QCOMPARE(int(info->ProvFromPostCode(QString::fromUtf8(code))), expected);
    }

    void postalCodeOfNull()
    {
        QCOMPARE(CPostCodeInfo::GetInstance()->ProvFromPostCode(static_cast<const char *>(nullptr)), PROV_NONE);
    }

    void validFilenameStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("parent") << "../x" << "_x";
        QTest::newRow("deep parent") << "../../etc/passwd" << "__etc_passwd";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("absolute") << "/tmp/x" << "_tmp_x";
        QTest::newRow("hidden") << ".hidden" << "hidden";
        QTest::newRow("dot blank dot") << ". .x" << "x";
        QTest::newRow("control characters") << QString("a\tb") + QChar(1) + "c" + QChar(0) + QChar(0x7f) << "abc";
        QTest::newRow("dot dot") << ".." << "unknown";
        QTest::newRow("dots") << "...." << "unknown";
        QTest::newRow("dots between") << "a..b" << "ab";
        QTest::newRow("empty") << "" << "unknown";
        QTest::newRow("blanks") << "   " << "unknown";
        QTest::newRow("plain") << "John_Smith" << "John_Smith";
        QTest::newRow("accents kept") << QString::fromUtf8("Jos\xc3\xa9_C\xc3\xb4t\xc3\xa9") << QString::fromUtf8("Jos\xc3\xa9_C\xc3\xb4t\xc3\xa9");
        QTest::newRow("long") << QString(300, QChar(0xe9)) << QString(100, QChar(0xe9));
    }

    void validFilenameStaysInItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        CString s(name);
        makeValidFilename(s);
        QCOMPARE(QString(s), expected);

        QVERIFY(!s.isEmpty());
        QVERIFY(!s.contains('/') && !s.contains('\\') && !s.contains(".."));
        QVERIFY(!s.startsWith('.'));
        QVERIFY(s.toUtf8().size() <= 200);

        // The name really makes one file right inside the folder.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile f(QDir(dir.path()).filePath(s));
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
        f.close();
        QCOMPARE(QFileInfo(f.fileName()).canonicalPath(), QFileInfo(dir.path()).canonicalFilePath());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{s});
    }

    void libraryPathIsInsideTheInstallation()
    {
        const QString libDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib");
        for (int c = 0; c < PROV_COUNT; ++c) {
            const QString name = QString::fromUtf8(getProvInfo(c)->libBaseName);
            QString path = "stale";
            const bool ok = getOSLibFilename(name, path);
            QCOMPARE(ok, !name.isEmpty());
            if (!ok) {
                QVERIFY(path.isEmpty());
                continue;
            }
            QVERIFY(QDir::isAbsolutePath(path));
            QCOMPARE(path, libDir + "/lib" + name + ".so");
        }
        for (const char *bad : {"", "../evil", "a/b", "a\\b", "/usr/lib/x"}) {
            QString path = "stale";
            QVERIFY2(!getOSLibFilename(QString::fromUtf8(bad), path), bad);
            QVERIFY(path.isEmpty());
        }
    }

    void timeTextComesFromTheClock()
    {
        CClock::setFixed(QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7)));
        CString s;
        getCurTimeStr(s, "yyyy-MM-dd hh:mm:ss");
        QCOMPARE(QString(s), QString("2025-03-14 09:05:07"));
        getCurTimeStr(s, "yyMMddHHmmss");
        QCOMPARE(QString(s), QString("250314090507"));
        getCurTimeStr(s, nullptr);
        QCOMPARE(QString(s), QString("2025-03-14 09:05:07"));
        getCurTimeStr(s, "");
        QCOMPARE(QString(s), QString("2025-03-14 09:05:07"));
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
