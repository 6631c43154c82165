// The notice-of-assessment record: reading an item, the masked S.I.N. and
// its message, and storing a notice on a real database file, a notice with a
// T1 notice converted by a conversion service on 127.0.0.1 over TLS.
#include "CSqliteDBManager.h"
#include "NOATaxDataOnePerson.h"
#include "QWebClient.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {
// Wraps inner in a notice item with the ns2 prefix bound and id as its taxpayer identifier. Both
// go in unescaped, so they must already be well-formed XML text.
std::string notice(const char *id, const QByteArray &inner)
{
    return (QByteArray("<ns2:NoticeOfAssessmentItem xmlns:ns2=\"urn:n\">"
                       "<IndividualTaxpayerIdentifier>")
            + id + "</IndividualTaxpayerIdentifier>" + inner + "</ns2:NoticeOfAssessmentItem>")
        .toStdString();
}

QString one(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<none>");
    return q.value(0).toString();
}
} // namespace

class TestNoaRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The steps build on each other: the server needs the certificate files, and the conversion
    // host needs the port, which is read once the server has started. The web client learns of the
    // test CA through the environment variable.
    void initTestCase()
    {
        QVERIFY(m_certDir.isValid());
        QVERIFY2(m_certs.make(m_certDir.path()), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        QWebClient::setTestMode(true);
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());
        NOATaxDataOnePerson::setConversionHost(QStringLiteral("127.0.0.1:%1").arg(m_server->port()));
    }
    // Runs before each test function and each data row, so every one starts with a new folder and
    // database. That is why the tests can count all rows of tb_taxnoa or pick them by uid 1 and 2.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_mgr = std::make_unique<CSqliteDBManager>();
        CString path = m_dir->path();
        bool unused = false;
        QCOMPARE(m_mgr->openDBFile(path, unused), 0);
    }
    void cleanup()
    {
        // The manager goes first, because destroying the QTemporaryDir deletes the folder that
        // holds its database.
        m_mgr.reset();
        m_dir.reset();
    }

    void readItem_data()
    {
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("t1");
        // The English text must be chosen by its language attribute: with both orders tested,
        // taking simply the first or the last summary would fail one of the rows.
        const QByteArray fr = "<AssessmentSummaryText xml:lang=\"fr\">Fr</AssessmentSummaryText>";
        const QByteArray en = "<AssessmentSummaryText xml:lang=\"en\">En</AssessmentSummaryText>";
        QTest::newRow("fr then en") << fr + en << "En" << false;
        QTest::newRow("en then fr") << en + fr << "En" << false;
        QTest::newRow("upper-case EN") << QByteArray("<AssessmentSummaryText xml:lang=\"EN\">Up</AssessmentSummaryText>")
                                       << "Up" << false;
        QTest::newRow("none, T1 notice") << QByteArray("<T1Notice/>") << "" << true;
    }
    void readItem()
    {
        QFETCH(QByteArray, inner);
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, notice("AbC", inner)));
        NOATaxDataOnePerson rec("r", "n", 2024);
        QCOMPARE(rec.parseXMLData(doc.RootElement()), 0);
        QCOMPARE(QString::fromStdString(rec.m_identifier), QString("AbC"));
        QTEST(QString::fromStdString(rec.m_summary), "summary");
        QTEST(rec.m_hasT1Notice, "t1");

        // An item without a taxpayer identifier is refused with -1, even by a record that has
        // already read a good one.
        TiXmlDocument bare;
        QVERIFY(parseXmlText(bare, std::string("<ns2:NoticeOfAssessmentItem xmlns:ns2=\"u\"/>")));
        QCOMPARE(rec.parseXMLData(bare.RootElement()), -1);
    }

    // No T1 notice: the row keeps the message with the masked S.I.N., and
    // the notice's account number is masked in the stored document.
    void messageRow()
    {
        // The first five of the nine digits become x and the last four stay.
        QCOMPARE(NOATaxDataOnePerson::maskedSIN("046454286"), CString("xxxxx4286"));
        std::string doc = notice("h", "<ns2:MaskedAccountNumber>12345</ns2:MaskedAccountNumber>"
                                      "<AssessmentSummaryText xml:lang=\"en\">Balance 0</AssessmentSummaryText>");
        TiXmlDocument parsed;
        QVERIFY(parseXmlText(parsed, doc));
        NOATaxDataOnePerson rec("r", m_dir->path(), 2024);
        QCOMPARE(rec.parseXMLData(parsed.RootElement()), 0);
        QCOMPARE(rec.saveToSqliteDB(&m_mgr->db(), nullptr, "046454286", doc), 1);
        QCOMPARE(one(m_mgr->db(), "select htmlfile from tb_taxnoa"),
                 QString("For tax payer (S.I.N. xxxxx4286), Balance 0."));
        const QString stored = one(m_mgr->db(), "select data1 from tb_taxnoa");
        QVERIFY2(stored.contains("<ns2:MaskedAccountNumber>xxxxx4286</ns2:MaskedAccountNumber>"), qPrintable(stored));
        QVERIFY(!stored.contains("12345"));

        // A second save for the same S.I.N. and year must leave one row, now with the new text.
        // Without a summary the message falls back to "no message presents".
        NOATaxDataOnePerson empty("r", m_dir->path(), 2024);
        std::string doc2 = notice("h", "");
        QVERIFY(parseXmlText(parsed, doc2));
        QCOMPARE(empty.parseXMLData(parsed.RootElement()), 0);
        QCOMPARE(empty.saveToSqliteDB(&m_mgr->db(), nullptr, "046454286", doc2), 1);
        QCOMPARE(one(m_mgr->db(), "select htmlfile from tb_taxnoa"),
                 QString("For tax payer (S.I.N. xxxxx4286), no message presents."));
        QCOMPARE(one(m_mgr->db(), "select count(*) from tb_taxnoa"), QString("1"));
    }

    // A T1 notice goes to the conversion service with its four items in
    // order; its answer becomes the HTML file that the row names. Two persons
    // whose S.I.N.s end alike get files of their own; a failed conversion
    // leaves the earlier file as it was.
    void convertedNotice()
    {
        // The answer is set before the save, since the conversion request is sent from within
        // saveToSqliteDB. QVERIFY returns without a value and so cannot be used in this lambda;
        // the callers check the returned 1 instead.
        auto store = [&](const char *sin, const QByteArray &answer, int status) {
            m_server->setAnswer(status, answer, "text/html");
            std::string doc = notice("h", "<T1Notice><Line>1</Line></T1Notice>");
            TiXmlDocument parsed;
            parseXmlText(parsed, doc);
            NOATaxDataOnePerson rec("r", m_dir->path(), 2024);
            rec.parseXMLData(parsed.RootElement());
            return rec.saveToSqliteDB(&m_mgr->db(), nullptr, sin, doc);
        };
        QCOMPARE(store("046454286", "<html>first</html>", 200), 1);
        const TestTlsServer::Request req = m_server->lastRequest();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.path, QByteArray("/expnoaserv/ExpNOAServ"));
        // The body is a form-encoded list, so the query parser can split it. Full decoding turns
        // the percent escapes back into characters, without which "<T1Notice>" would not be found.
        // The items are checked by position because their order counts.
        const QUrlQuery q(QString::fromUtf8(req.body));
        const auto items = q.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0].first, QString("noaxml"));
        QVERIFY(items[0].second.contains("<T1Notice>"));
        QCOMPARE(items[1].first, QString("testtime"));
        QCOMPARE(items[2], qMakePair(QString("taxyear"), QString("2024")));
        QCOMPARE(items[3], qMakePair(QString("xsltType"), QString("t1noa_2023")));

        const QString first = one(m_mgr->db(), "select htmlfile from tb_taxnoa where uid=1");
        QCOMPARE(first, m_dir->path() + "/noa2024_xxxxx4286_1.html");
        QFile f(first);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<html>first</html>"));
        // Closed before the later saves, so that this test holds no handle on the file while they
        // run, and so that the same QFile can be opened again below.
        f.close();

        // 999994286 is masked to xxxxx4286 just like 046454286, so year and masked number alone
        // would give both persons the same file name. The rest of the name has to tell them apart.
        QCOMPARE(store("999994286", "<html>other</html>", 200), 1);
        const QString second = one(m_mgr->db(), "select htmlfile from tb_taxnoa where uid=2");
        QVERIFY(second != first);

        // the service fails: the first person's file keeps its notice
        QCOMPARE(store("046454286", "", 500), 1);
        // The save still returned 1 although the service answered 500: a failed conversion does
        // not fail the save. Opening the file anew reads what is on disk now.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<html>first</html>"));
    }

private:
    // Members are destroyed in reverse order, so the server goes before the certificates and the
    // folder they were made in, and the manager before its database folder.
    QTemporaryDir m_certDir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CSqliteDBManager> m_mgr;
};

QTEST_MAIN(TestNoaRecord)
#include "tst_noarecord.moc"
