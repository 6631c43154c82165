// The NETFILE envelope keys taken from a return built from a text fixture.
#include <QtTest>
#include <memory>

#include "CFamilyTaxData.h"
#include "CNetfileKeyMap.h"
#include "IndividualTaxData.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
// The map as "key=value" lines, in key order.
QString dump(const FilingParamMap &map)
{
    QString out;
    // The expected texts list their keys alphabetically to match this order. A key too many or too
    // few changes the text, so one comparison covers presence, absence and value.
    for (const auto &kv : map)
        out += QString::fromStdString(kv.first) + QLatin1Char('=') + kv.second + QLatin1Char('\n');
    return out;
}
} // namespace

class TestNetfileKeyMap : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the lines to put after "form 1", the test case number and the whole map
    // expected from them.
    void fillsKeys_data()
    {
        QTest::addColumn<QString>("t1");
        QTest::addColumn<int>("testCase");
        QTest::addColumn<QString>("expected");

        // The blanks inside the quotes are part of the email field; fillsKeys expects the address
        // back without them.
        const QString ident = QStringLiteral("set sin 046454286\nset dateOfBirth 1980-05-17\n"
                                             "set email \" anne@example.ca \"\n");
        // agreement=1 comes from the 1 that fillsKeys passes as third argument, not from the
        // fixture. accesscode sorts before agreement, so the row that has it puts it in front of
        // this block.
        const QString common = QStringLiteral("agreement=1\nbod=1980-05-17\n");

        QTest::newRow("returning filer with access code")
            << ident + "set firstName Anne\nset lastName Roy\nset returningFiler 1\nset netfileAccessCode AB12CD34\n"
            << 0 << "accesscode=AB12CD34\n" + common + "firsttime=0\nsin=046454286\n";
        // A code of blanks counts as no code: the key is left out, not sent empty, so the result
        // equals the next row's.
        QTest::newRow("returning filer, access code of blanks")
            << ident + "set firstName Anne\nset lastName Roy\nset returningFiler 1\nset netfileAccessCode \"   \"\n"
            << 0 << common + "firsttime=0\nsin=046454286\n";
        QTest::newRow("returning filer without access code")
            << ident + "set firstName Anne\nset lastName Roy\nset returningFiler 1\n"
            << 0 << common + "firsttime=0\nsin=046454286\n";
        // A single given name leaves the second name empty: "X".
        QTest::newRow("first-time filer, no second name")
            << ident + "set firstName Anne\nset lastName \" O'Brien & Sons \"\nset returningFiler 2\n"
            << 0
            << common + "familyname=O'Brien & Sons\nfirsttime=1\ngivenname=Anne\nsecondname=X\nsin=046454286\n";
        // The first name is split at its blank, Marie to givenname and Anne to secondname. The X
        // that stands in for a missing given name is not used for familyname.
        QTest::newRow("first-time filer, empty family name stays empty")
            << ident + "set firstName \"Marie Anne\"\nset returningFiler 2\n" << 0
            << common + "familyname=\nfirsttime=1\ngivenname=Marie\nsecondname=Anne\nsin=046454286\n";
        QTest::newRow("first-time filer with access code sends none")
            << ident + "set firstName Anne\nset lastName Roy\nset returningFiler 2\nset netfileAccessCode AB12CD34\n"
            << 0 << common + "familyname=Roy\nfirsttime=1\ngivenname=Anne\nsecondname=X\nsin=046454286\n";
        // Without a first name both given-name keys become X. Test case 7 adds testcaseID=7; the
        // rows with 0 have no such key.
        QTest::newRow("unanswered question is a first-time filer")
            << ident + "set lastName Roy\n" << 7
            << common + "familyname=Roy\nfirsttime=1\ngivenname=X\nsecondname=X\nsin=046454286\ntestcaseID=7\n";
    }

    void fillsKeys()
    {
        QFETCH(QString, t1);
        QFETCH(int, testCase);
        QFETCH(QString, expected);

        QString error;
        Family f(ReturnBuilder::build("form 1\n" + t1, &error));
        // QVERIFY2 leaves the slot when the build fails, so the taxpayer is not fetched from an
        // empty holder.
        QVERIFY2(f, qPrintable(error));
        FilingParamMap map;
        CString email;
        double balance = -1;
        CNetfileKeyMap::getNetfileDataInfo(*f->getTaxpayer(), map, 1, email, balance, testCase);
        QCOMPARE(dump(map), expected);
        QCOMPARE(QString(email), QStringLiteral("anne@example.ca"));
    }

    // The operation adds and overwrites but never removes: keys of the caller
    // stay, a test case of 0 keeps an earlier "testcaseID", and a map filled
    // for a first-time filer keeps its name keys when filled again.
    void keepsCallersKeys()
    {
        QString error;
        Family f(ReturnBuilder::build("form 1\nset sin 046454286\nset returningFiler 1\n", &error));
        QVERIFY2(f, qPrintable(error));
        // One key for each case: origip is not touched, testcaseID meets a test case of 0, and
        // agreement is overwritten, 9 becoming 2.
        FilingParamMap map{{"origip", "0.0.0.0"}, {"testcaseID", "3"}, {"agreement", "9"}};
        CString email;
        double balance = 0;
        CNetfileKeyMap::getNetfileDataInfo(*f->getTaxpayer(), map, 2, email, balance, 0);
        // The fixture has no date of birth, yet bod is written with an empty value, whereas a
        // missing access code leaves its key out.
        QCOMPARE(dump(map), QStringLiteral("agreement=2\nbod=\nfirsttime=0\norigip=0.0.0.0\nsin=046454286\n"
                                           "testcaseID=3\n"));
    }
};

QTEST_GUILESS_MAIN(TestNetfileKeyMap)
#include "tst_netfilekeymap.moc"
