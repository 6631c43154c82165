// A set-off code table that cannot be read leaves every telephone empty; the
// record is still read. Its own process, since the table loads once.
#include "TDDTaxDataOnePerson.h"
#include <QtTest>

class TestSetOffTableMissing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unreadableTableGivesEmptyTelephones();
};

void TestSetOffTableMissing::unreadableTableGivesEmptyTelephones()
{
    TDDTaxDataOnePerson::m_strSetOffCodeFilePath = QStringLiteral(":/tdd/tdd/no-such-table.csv");
    QCOMPARE(TDDTaxDataOnePerson::GetPhoneForSetOffCode("PFRA"), std::string());
    QVERIFY(TDDTaxDataOnePerson::m_bLoadSetOffCodeMap);
    QVERIFY(TDDTaxDataOnePerson::m_SetOffCodeMap.empty());

    TDDTaxDataOnePerson rec(2024);
    CString message;
    QCOMPARE(rec.parseXMLText("<Item><IndividualTaxpayerIdentifier>x</IndividualTaxpayerIdentifier><Client>"
                              "<RefundSetOffs><RefundSetoff><RefundSetoffProgramCode>PFRA</RefundSetoffProgramCode>"
                              "<RefundSetoffProgramAmount>12.00</RefundSetoffProgramAmount></RefundSetoff>"
                              "</RefundSetOffs></Client></Item>",
                              message),
             0);
    QCOMPARE(rec.m_client.setoffCount, 1);
    QCOMPARE(rec.m_client.setoffs[0].amount, std::string("12.00"));
    QVERIFY(rec.m_client.setoffs[0].telephone.empty());
    // Not tried again once it failed.
    TDDTaxDataOnePerson::m_strSetOffCodeFilePath = QStringLiteral(":/tdd/tdd/cde-elements-22b.csv");
    QCOMPARE(TDDTaxDataOnePerson::GetPhoneForSetOffCode("PFRA"), std::string());
}

QTEST_GUILESS_MAIN(TestSetOffTableMissing)
#include "tst_setofftablemissing.moc"
