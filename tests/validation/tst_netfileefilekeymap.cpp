// The EFILE envelope keys taken from a return built from a text fixture and
// from the preparer's settings.
#include <QtTest>

#include "CEfileKeyMap.h"
#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
// The map as "key=value" lines, in key order.
QString dump(const FilingParamMap &map)
{
    QString out;
    for (const auto &kv : map)
        out += QString::fromStdString(kv.first) + QLatin1Char('=') + kv.second + QLatin1Char('\n');
    return out;
}

const char *const kT1First = "form 1\nset sin 046454286\nset firstName Anne\nset lastName Roy\nset returningFiler 2\n";
const char *const kT1Returning = "form 1\nset sin 046454286\nset firstName Anne\nset lastName Roy\nset returningFiler 1\n";
// Signed on 2 March 2025 at 7:05:09 in the morning; authorises the preparer
// until the end of 2026; contact choices 1 and 0 (codes 3 and 2).
const char *const kT183Signed = "form 96\nset dcn D-77\nset esignIndicator 1\nset signDate 2025-03-02\n"
                                "set signTime 7:05:09\nset preparerAuthIndicator 1\n"
                                "set preparerAuthExpiry 2026-12-31\nset noaIndicator 1\n"
                                "set preAssessment 1\nset postAssessment 0\n";
const char *const kRc71Signed = "form 53\nset discounterRegNo DR-5\nset esignIndicator 1\n"
                                "set esignDateTime \"2025-03-01 15:20:07\"\n";
const QString kCreds = QStringLiteral("efilerID=E9999\nefpasd=pw\n");
} // namespace

class TestNetfileEfileKeyMap : public QObject
{
    Q_OBJECT
private slots:
    void fillsKeys_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("testid"); // "-" for none in the map
        QTest::addColumn<QString>("expected");

        const QString names = QStringLiteral("familyname=Roy\nfirsttime=1\ngivenname=Anne\nsecondname=X\n");

        // Without a T183 the map stops after the names: "dcn" empty.
        QTest::newRow("no T183") << QString(kT1First) << 1 << false << "-"
                                 << "dcn=\n" + kCreds + names;
        QTest::newRow("signed T183, the T1")
            << QString(kT1Returning) + kT183Signed << 1 << false << "-"
            << "ENOAFlag=1\ndcn=D-77\n" + kCreds
                   + "esigndate=2025-03-02\nesigned=1\nesigned_needed= \nesigntime=07:05:09\nfirsttime=0\n"
                     "postcntctcode=2\nprecntctcode=3\npreparerRepresent=1\npreparerRepresentExpDate=2026-12-31\n";
        // Another form type: no e-signature key at all, even when signed.
        QTest::newRow("signed T183, another form")
            << QString(kT1Returning) + kT183Signed << 101 << false << "-"
            << "ENOAFlag=1\ndcn=D-77\n" + kCreds
                   + "firsttime=0\npostcntctcode=2\nprecntctcode=3\npreparerRepresent=1\n"
                     "preparerRepresentExpDate=2026-12-31\n";
        // Unsigned, no authorisation: "esigned" 0 and no date or time keys;
        // an afternoon RC71 signature keeps its 24-hour time.
        QTest::newRow("unsigned T183 with signed RC71")
            << QString(kT1Returning) + "form 96\nset dcn D-78\nset signTime 16:00:00\n" + kRc71Signed << 1 << false
            << "-"
            << "ENOAFlag=0\ndcn=D-78\ndiscounterRegNum=DR-5\n" + kCreds
                   + "esigned=0\nesigned_needed= \nfirsttime=0\npostcntctcode=2\nprecntctcode=2\n"
                     "rc71_needed= \nrc71signdate=2025-03-01\nrc71signed=1\nrc71signtime=15:20:07\n";
        // An RC71 without a T183 gives only its registration number.
        QTest::newRow("RC71 without T183") << QString(kT1First) + kRc71Signed << 1 << false << "-"
                                           << "dcn=\ndiscounterRegNum=DR-5\n" + kCreds + names;
        // An authorisation without a valid expiry date sends no date.
        QTest::newRow("authorised, no expiry")
            << QString(kT1Returning) + "form 96\nset preparerAuthIndicator 1\n" << 101 << false << "-"
            << "ENOAFlag=0\ndcn=\n" + kCreds + "firsttime=0\npostcntctcode=2\nprecntctcode=2\npreparerRepresent=1\n";
        // Test mode: an absent "testid" is created empty; a number above 0 is
        // sent; outside test mode "testid" is not read.
        QTest::newRow("test mode, no testid") << QString(kT1Returning) << 1 << true << "-"
                                              << "dcn=\n" + kCreds + "firsttime=0\ntestid=\n";
        QTest::newRow("test mode, testid 12") << QString(kT1Returning) << 1 << true << "12"
                                              << "dcn=\n" + kCreds + "firsttime=0\ntestcaseID=12\ntestid=12\n";
        QTest::newRow("test mode, testid not a number") << QString(kT1Returning) << 1 << true << "x1"
                                                        << "dcn=\n" + kCreds + "firsttime=0\ntestid=x1\n";
        QTest::newRow("test mode, testid 0") << QString(kT1Returning) << 1 << true << "0"
                                             << "dcn=\n" + kCreds + "firsttime=0\ntestid=0\n";
        QTest::newRow("no test mode, testid 12") << QString(kT1Returning) << 1 << false << "12"
                                                 << "dcn=\n" + kCreds + "firsttime=0\ntestid=12\n";
    }

    void fillsKeys()
    {
        QFETCH(QString, fixture);
        QFETCH(int, formType);
        QFETCH(bool, testMode);
        QFETCH(QString, testid);
        QFETCH(QString, expected);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        FilingParamMap map;
        if (testid != QLatin1String("-"))
            map["testid"] = testid;
        CEfileKeyMap::Settings settings;
        settings.efilerNumber = "E9999";
        settings.password = "pw";
        settings.testMode = testMode;
        CEfileKeyMap::getEfileDataInfo(*f->getTaxpayer(), map, ENUMTYPE_FORM(formType), settings);
        QCOMPARE(dump(map), expected);
    }

    // Keys of the caller stay; a map filled once for a first-time filer keeps
    // its name keys when filled again for a returning one.
    void keepsCallersKeys()
    {
        QString error;
        Family f(ReturnBuilder::build(kT1Returning, &error));
        QVERIFY2(f, qPrintable(error));
        FilingParamMap map{{"origip", "0.0.0.0"}, {"givenname", "Old"}, {"testcaseID", "4"}};
        CEfileKeyMap::getEfileDataInfo(*f->getTaxpayer(), map, FORM_T1, CEfileKeyMap::Settings{"E1", "p", false});
        QCOMPARE(dump(map), QStringLiteral("dcn=\nefilerID=E1\nefpasd=p\nfirsttime=0\ngivenname=Old\n"
                                           "origip=0.0.0.0\ntestcaseID=4\n"));
    }
};

QTEST_GUILESS_MAIN(TestNetfileEfileKeyMap)
#include "tst_netfileefilekeymap.moc"
