// Download storage on a real database file: the register, the replacement of
// a person's Auto-fill and Express NOA rows, and a failed store that keeps the
// earlier download and stores nothing under an unknown taxpayer.
#include "CSqliteDBManager.h"
#include "TDDTaxDataOnePerson.h"
#include "TddStorage.h"
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
QByteArray item(const char *id, const char *name)
{
    return QByteArray("<ns2:IndividualIncomeTaxDataItem xmlns:ns2=\"urn:x\">"
                      "<IndividualTaxpayerIdentifier>")
        + id + "</IndividualTaxpayerIdentifier><Summary><LastName>" + name
        + "</LastName></Summary></ns2:IndividualIncomeTaxDataItem>";
}

QString one(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<none>");
    return q.value(0).toString();
}

int count(QSqlDatabase &db, const QString &sql)
{
    return one(db, "select count(*) from " + sql).toInt();
}
} // namespace

class TestTddStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_mgr = std::make_unique<CSqliteDBManager>();
        CString path = m_dir->path();
        bool unused = false;
        QCOMPARE(m_mgr->openDBFile(path, unused), 0);
        m_log.setFileName(m_dir->filePath("tddlog2.txt"));
        QVERIFY(m_log.open(QIODevice::WriteOnly | QIODevice::Append));
    }
    void cleanup()
    {
        m_log.close();
        m_mgr.reset();
        m_dir.reset();
    }

    void registerRows()
    {
        QSqlDatabase *db = &m_mgr->db();
        CString name = "stale";
        QCOMPARE(locateIDForSIN(db, "046454286", name), 0);
        QVERIFY(name.isEmpty());
        const int a = saveSINReturnID(db, "046454286");
        const int b = saveSINReturnID(db, "046454286");
        QVERIFY(a > 0 && b > a);
        // two rows for one S.I.N.: the first one gives the id
        QCOMPARE(locateIDForSIN(db, "046454286", name), a);
        QCOMPARE(name, CString(""));
        // a S.I.N. with a quote is only ever a bound value
        QVERIFY(saveSINReturnID(db, "1' or '1'='1") > 0);
        QCOMPARE(locateIDForSIN(db, "nobody' or '1'='1", name), 0);
    }

    // First download: the register row is made, the row stored with its
    // report; a second one (of another tax year) replaces it.
    void autoFillReplaces()
    {
        QSqlDatabase *db = &m_mgr->db();
        TDDTaxDataOnePerson first(2023);
        CString m0;
        QCOMPARE(first.parseXMLText(item("h1", "Smith").toStdString(), m0), 0);
        QCOMPARE(first.saveToSqliteDB(db, &m_log, "046454286", item("h1", "Smith").toStdString()), 1);
        TDDTaxDataOnePerson second(2024);
        CString msg;
        QCOMPARE(second.parseXMLText(item("h1", "Jones").toStdString(), msg), 0);
        QCOMPARE(second.saveToSqliteDB(db, &m_log, "046454286", item("h1", "Jones").toStdString()), 1);
        QCOMPARE(count(m_mgr->db(), "tb_taxpayers"), 1);
        QCOMPARE(count(m_mgr->db(), "tb_taxdata"), 1);
        QCOMPARE(one(m_mgr->db(), "select taxyear from tb_taxdata"), QString("2024"));
        QVERIFY(one(m_mgr->db(), "select data1 from tb_taxdata").contains("Jones"));
        QVERIFY(one(m_mgr->db(), "select html1 from tb_taxdata").contains("046454286"));
        m_log.close();
        QFile f(m_log.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("cannot locate id=0\nsave into id=1\nsave into db=2\n"
                                         "save into id=1\nsave into db=2\n"));
    }

    // tb_taxnoa keeps one row per person and tax year.
    void noaRowPerYear()
    {
        QSqlDatabase *db = &m_mgr->db();
        const int uid = saveSINReturnID(db, "046454286");
        QCOMPARE(updateNOADataForSIN(db, uid, "t1", "<a/>", "p2023", 2023), 1);
        QCOMPARE(updateNOADataForSIN(db, uid, "t2", "<b/>", "p2024", 2024), 1);
        QCOMPARE(updateNOADataForSIN(db, uid, "t3", "<c/>", "p2024b", 2024), 1);
        QCOMPARE(count(m_mgr->db(), "tb_taxnoa"), 2);
        QCOMPARE(one(m_mgr->db(), "select htmlfile from tb_taxnoa where taxyear=2024"), QString("p2024b"));
        QCOMPARE(one(m_mgr->db(), "select htmlfile from tb_taxnoa where taxyear=2023"), QString("p2023"));
    }

    // An insert that the database refuses leaves the earlier download in
    // place (the delete is undone) and the store reports nothing stored.
    void failedInsertKeepsPrevious()
    {
        QSqlDatabase *db = &m_mgr->db();
        TDDTaxDataOnePerson rec(2024);
        CString msg;
        QCOMPARE(rec.parseXMLText(item("h1", "Smith").toStdString(), msg), 0);
        QCOMPARE(rec.saveToSqliteDB(db, nullptr, "046454286", item("h1", "Smith").toStdString()), 1);
        QSqlQuery q(m_mgr->db());
        QVERIFY(q.exec("create trigger no_bad before insert on tb_taxdata when new.data1 like '%BAD%' "
                       "begin select raise(abort, 'refused'); end"));
        QVERIFY(q.exec("create trigger no_bad_noa before insert on tb_taxnoa when new.data1 like '%BAD%' "
                       "begin select raise(abort, 'refused'); end"));
        QCOMPARE(rec.saveToSqliteDB(db, nullptr, "046454286", item("h1", "BAD").toStdString()), 0);
        QCOMPARE(count(m_mgr->db(), "tb_taxdata"), 1);
        QVERIFY(one(m_mgr->db(), "select data1 from tb_taxdata").contains("Smith"));
        QCOMPARE(updateDataForSIN(db, 1, "t", "BAD", "h", 2024), 0);
        QCOMPARE(count(m_mgr->db(), "tb_taxdata"), 1);

        QCOMPARE(updateNOADataForSIN(db, 1, "t", "<good/>", "p", 2024), 1);
        QCOMPARE(updateNOADataForSIN(db, 1, "t", "BAD", "p2", 2024), 0);
        QCOMPARE(one(m_mgr->db(), "select data1 from tb_taxnoa"), QString("<good/>"));
    }

    // A register that refuses a new row: nothing is stored under id 0.
    void unknownTaxpayerStoresNothing()
    {
        QSqlDatabase *db = &m_mgr->db();
        QSqlQuery q(m_mgr->db());
        QVERIFY(q.exec("create trigger no_tp before insert on tb_taxpayers "
                       "begin select raise(abort, 'refused'); end"));
        TDDTaxDataOnePerson rec(2024);
        CString msg;
        QCOMPARE(rec.parseXMLText(item("h1", "Smith").toStdString(), msg), 0);
        QCOMPARE(rec.saveToSqliteDB(db, &m_log, "046454286", item("h1", "Smith").toStdString()), 0);
        QCOMPARE(count(m_mgr->db(), "tb_taxdata"), 0);
        QCOMPARE(count(m_mgr->db(), "tb_taxpayers"), 0);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CSqliteDBManager> m_mgr;
    QFile m_log;
};

QTEST_GUILESS_MAIN(TestTddStorage)
#include "tst_tddstorage.moc"
