// The batch mode's result lines of small returns, pinned to the cent: a line
// of the right shape with the wrong figures (a skipped recalculation prints
// zeros) fails here. Every figure is worked out by hand from the 2024 rules.
#include <QtTest>
#include <QTemporaryDir>
#include "CMessageHook.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"

class TestBatchFigures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resultLine_data();
    void resultLine();
};

void TestBatchFigures::resultLine_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("line");

    // A non-resident (jurisdiction 14, no income outside Canada, so every
    // credit is allowed) with one T4: 40,000 of employment, 6,000 deducted.
    // Tax 40,000 x 15% = 6,000.00; credits (basic 15,705 + Canada employment
    // 1,433) x 15% = 2,570.70; basic federal tax 3,429.30; surtax 48% =
    // 1,646.06; total 5,075.36; refund 6,000 - 5,075.36 = 924.64.
    QTest::newRow("employment") << "form 1\n"
                                   "slip 1\nset box14 40000\nset box22 6000\n"
                                << "[Total Income]=40000.00 [Net Income]=40000.00 [Taxable Income]=40000.00 "
                                   "[Refund]=924.64";

    // A pension of 30,000 (T4A box 16, 4,500 deducted) and an RRSP
    // contribution of 5,000 within a 10,000 limit. Net 30,000 - 5,000 =
    // 25,000; tax 25,000 x 15% = 3,750.00; credits (15,705 + pension 2,000)
    // x 15% = 2,655.75; basic 1,094.25; surtax 48% = 525.24; total 1,619.49;
    // refund 4,500 - 1,619.49 = 2,880.51.
    QTest::newRow("pension and RRSP") << "form 1\n"
                                         "slip 2\nset box16 30000\nset box22 4500\n"
                                         "form 7\nset limitFromNoa 1\nset deductionLimitNoa 10000\n"
                                         "set ownPlanCurrent 5000\n"
                                      << "[Total Income]=30000.00 [Net Income]=25000.00 [Taxable Income]=25000.00 "
                                         "[Refund]=2880.51";

    // Employment of 60,001 with only 5,000 deducted owes a balance.
    // Tax 55,867 x 15% = 8,380.05 + 4,134 x 20.5% = 847.47 -> 9,227.52;
    // credits 2,570.70 as above; basic 6,656.82; surtax 48% = 3,195.27;
    // total 9,852.09; balance 9,852.09 - 5,000 = 4,852.09.
    QTest::newRow("balance due") << "form 1\n"
                                    "slip 1\nset box14 60001\nset box22 5000\n"
                                 << "[Total Income]=60001.00 [Net Income]=60001.00 [Taxable Income]=60001.00 "
                                    "[Balance Due]=4852.09";
}

void TestBatchFigures::resultLine()
{
    QFETCH(QString, fixture);
    QFETCH(QString, line);
    CMessageHook::setMode(CMessageHook::Batch);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.r24"));
    QString error;
    QCOMPARE(ReturnBuilder::writeFile(fixture, path, &error), 0);
    QCOMPARE(TabWndApp::GetTaxResult(path), line);
}

QTEST_MAIN(TestBatchFigures)
#include "tst_batchfigures.moc"
