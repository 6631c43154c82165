/*
 * Checks the Base64-like coding of newbase64_encode and newbase64_decode, and the CBasicEvent
 * functions that keep events and taxpayers in the tables tb_history and tb_taxpayers. The coding
 * tests go through the local encode() and decode(), which supply buffers and hand back result
 * codes. The database tests share one connection, opened once before the first test, and both
 * tables are emptied before every test, so none depends on rows left by another.
 */
#include <QtTest>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "CBasicEvent.h"
#include "CSqliteDBManager.h"

namespace {
// The room is what the encoder is told it has; the buffer is 16 bytes larger and filled with 0x7f,
// so untouched output can be recognised. On success the reported length includes the closing zero
// byte, hence the minus one. On failure the whole buffer is returned for inspection.
QByteArray encode(const QByteArray &in, unsigned long room, int *result = nullptr, unsigned long *len = nullptr)
{
    QByteArray out(int(room) + 16, '\x7f');
    unsigned long l = room;
    const int r = newbase64_encode(reinterpret_cast<const unsigned char *>(in.constData()),
                                   static_cast<unsigned long>(in.size()),
                                   reinterpret_cast<unsigned char *>(out.data()), &l);
    if (result)
        *result = r;
    if (len)
        *len = l;
    if (r != 0)
        return out;
    return QByteArray(out.constData(), int(l) - 1);
}

// The buffer is exactly as large as the room stated. Failure and empty output both give an empty
// array, so a caller who must tell them apart has to ask for the result code.
QByteArray decode(const QByteArray &in, unsigned long room, int *result = nullptr)
{
    QByteArray out(int(room), '\0');
    unsigned long l = room;
    const int r = newbase64_decode(reinterpret_cast<const unsigned char *>(in.constData()),
                                   static_cast<unsigned long>(in.size()),
                                   reinterpret_cast<unsigned char *>(out.data()), &l);
    if (result)
        *result = r;
    return r == 0 ? out.left(int(l)) : QByteArray();
}

QByteArray bytesUpTo(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(i));
    return b;
}
}

class TestBasicEvent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void alphabetIsSixtyFourDistinctPrintables();
    void encodeTable_data();
    void encodeTable();
    void decodeInvertsAndSkipsForeignCharacters();
    void roomChecks();
    void firstStartStyleEventAndUniqueRules();
    void tooLongMessageKeepsEarlierRow();
    void taxpayerRegisterAndFilingStatus();
    void namedSettingEvents();

private:
    // Declared before the database on purpose of order: members are destroyed in reverse, so the
    // connection goes before the folder that holds its file is removed.
    QTemporaryDir m_dir;
    CSqliteDBManager m_db;
};

void TestBasicEvent::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CString path = m_dir.path();
    bool unused = false;
    QCOMPARE(m_db.openDBFile(path, unused), 0);
}

// QtTest calls this before each test function and before each data row. The rows go but the file
// stays, so tests should compare ids with each other and not with fixed numbers.
void TestBasicEvent::init()
{
    QSqlQuery q(m_db.db());
    QVERIFY(q.exec("delete from tb_history"));
    QVERIFY(q.exec("delete from tb_taxpayers"));
}

void TestBasicEvent::alphabetIsSixtyFourDistinctPrintables()
{
    const QByteArray a(CBasicEvent::alphabet());
    QCOMPARE(a.size(), 64);
    QSet<char> seen;
    for (char c : a) {
        // Leaves out the blank, control characters and anything beyond ASCII. Distinctness matters
        // just as much: a character standing for two values could not be decoded.
        QVERIFY(c > 32 && c < 127);
        seen.insert(c);
    }
    QCOMPARE(seen.size(), 64);
}

void TestBasicEvent::encodeTable_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("0 bytes") << QByteArray() << QByteArray();
    // The byte 0x61 splits into the six-bit values 24 and 16, which give "s" and "m". The two
    // places left over take K, the character for value 0, and not an equals sign, so the text does
    // not show how long the input was.
    QTest::newRow("1 byte") << QByteArray("a") << QByteArray("smKK");
    QTest::newRow("2 bytes") << QByteArray("ab") << QByteArray("s6pK");
    QTest::newRow("3 bytes") << QByteArray("abc") << QByteArray("s6XQ");
    QTest::newRow("4 bytes") << QByteArray("abcd") << QByteArray("s6XQDKKK");
    QTest::newRow("5 bytes") << QByteArray("abcde") << QByteArray("s6XQD2BK");
    // The length is given because the literal starts with a zero byte and would otherwise be taken
    // as empty.
    QTest::newRow("zero and high bits") << QByteArray("\x00\xff\x10", 3) << QByteArray("KHum");
    // 54 bytes are 18 groups of three and give 72 characters, a full line. The line feed follows
    // even though no more data comes.
    QTest::newRow("54 bytes: 72 characters and the line feed")
        << bytesUpTo(54)
        << QByteArray("KKL7KkmwqUTp7mlcvKh9vPKNLrRBwNsY2qo82PkaZruUp4pQX7BiXbUW03zzc4AJRvLbRMmS\n");
}

void TestBasicEvent::encodeTable()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // Starts at a value that is neither 0 nor -1, the two results seen here, so a code that was
    // never set would be noticed.
    int r = -2;
    unsigned long len = 0;
    // The room is four characters for each whole group of three plus 9, for example 4 * 18 + 9 =
    // 81 for 54 bytes.
    QCOMPARE(encode(input, 4 * (input.size() / 3) + 9, &r, &len), expected);
    QCOMPARE(r, 0);
    QCOMPARE(len, static_cast<unsigned long>(expected.size() + 1)); // the zero byte counts
}

void TestBasicEvent::decodeInvertsAndSkipsForeignCharacters()
{
    // 100 bytes: 136 characters and a single line feed after the 72nd
    const QByteArray hundred = bytesUpTo(100);
    const QByteArray enc = encode(hundred, 4 * 33 + 9);
    QCOMPARE(enc.size(), 137);
    QCOMPARE(enc.count('\n'), 1);
    QCOMPARE(enc.indexOf('\n'), 72);
    // 100 bytes need 34 groups, which decode to 102 bytes. The two extra zeros remain, so whoever
    // needs the exact length must know it from elsewhere.
    QCOMPARE(decode(enc, 200), hundred + QByteArray(2, '\0'));

    // 10 bytes come back as 12: the fill of the last group is zero bytes
    const QByteArray ten("0123456789");
    QCOMPARE(decode(encode(ten, 21), 64), ten + QByteArray(2, '\0'));

    // line feeds, blanks and other foreign characters are skipped anywhere
    QByteArray noisy = encode("abcdef", 17);
    // Inserted after the second character, inside a group, so the decoder has to carry a half-read
    // group across foreign characters.
    noisy.insert(2, "\n =");
    noisy.append("\r\n");
    QCOMPARE(decode(noisy, 64), QByteArray("abcdef"));

    // a trailing partial group is dropped
    QCOMPARE(decode(encode("abc", 13) + "s6X", 64), QByteArray("abc"));

    int r = 0;
    QCOMPARE(decode(QByteArray(), 0, &r), QByteArray());
    QCOMPARE(r, 0);
}

void TestBasicEvent::roomChecks()
{
    const QByteArray in = bytesUpTo(30);
    int r = 0;
    // One less than the 4 * 10 + 9 that 30 bytes call for. The 40 characters and the zero byte
    // would fit in 48, but the check is made against the larger bound before any writing.
    unsigned long len = 4 * 10 + 8;
    const QByteArray out = encode(in, len, &r, &len);
    QCOMPARE(r, -1);
    QCOMPARE(len, static_cast<unsigned long>(4 * 10 + 8)); // untouched
    QCOMPARE(out.left(4), QByteArray(4, '\x7f'));           // nothing written

    // the decoder stops when its room is used up
    decode(encode("abcdef", 17), 5, &r);
    QCOMPARE(r, -1);
    decode(encode("abcdef", 17), 6, &r);
    QCOMPARE(r, 0);
}

void TestBasicEvent::firstStartStyleEventAndUniqueRules()
{
    QSqlDatabase &db = m_db.db();
    // As the checks here show, the first flag has the message stored encoded and the second has
    // event_time filled in; with false the text stays plain and the time null.
    const int id = CBasicEvent::saveUniqueEvent(db, 0, 1001, CString("1700000000"), true, true, true);
    QVERIFY(id > 0);
    std::list<_STRUCT_EVENT_MSG_> ev;
    QCOMPARE(CBasicEvent::findByEventID(db, 1001, ev), 1);
    QCOMPARE(ev.front().uid, 0);
    QVERIFY(ev.front().msg != "1700000000");
    // Ten characters take four groups, or 12 bytes with the fill, yet exactly ten come back:
    // decodeMessage does not pass on the zero bytes that newbase64_decode leaves.
    QCOMPARE(CBasicEvent::decodeMessage(ev.front().msg.toLatin1()), QByteArray("1700000000"));
    QSqlQuery t(db);
    QVERIFY(t.exec("select event_time from tb_history where eventid=1001"));
    QVERIFY(t.next());
    QVERIFY(!t.value(0).isNull());

    // unique with a taxpayer id replaces only that taxpayer's row
    QVERIFY(CBasicEvent::saveUniqueEvent(db, 7, 1018, CString("seven old"), false, false, true) > 0);
    QVERIFY(CBasicEvent::saveUniqueEvent(db, 8, 1018, CString("eight"), false, false, true) > 0);
    QVERIFY(CBasicEvent::saveUniqueEvent(db, 7, 1018, CString("seven new"), false, false, true) > 0);
    // Emptied so that the front and back entries below can come only from this call.
    ev.clear();
    QCOMPARE(CBasicEvent::findByEventID(db, 1018, ev), 2);
    // Replacing means a new row and not an edited one, so the entry of taxpayer 7 now comes after
    // that of taxpayer 8, although it was first saved earlier.
    QCOMPARE(ev.front().msg, CString("eight"));
    QCOMPARE(ev.back().msg, CString("seven new"));

    // unique with uid 0 removes the event of every taxpayer
    QVERIFY(CBasicEvent::saveUniqueEvent(db, 0, 1018, CString("all"), false, false, true) > 0);
    ev.clear();
    QCOMPARE(CBasicEvent::findByEventID(db, 1018, ev), 1);
    QCOMPARE(ev.front().msg, CString("all"));
    QSqlQuery n(db);
    QVERIFY(n.exec("select count(*) from tb_history where eventid=1018 and event_time is null"));
    QVERIFY(n.next());
    QCOMPARE(n.value(0).toInt(), 1);

    QCOMPARE(CBasicEvent::removeByEventID(db, 1018), 1);
    ev.clear();
    QCOMPARE(CBasicEvent::findByEventID(db, 1018, ev), 0);
}

void TestBasicEvent::tooLongMessageKeepsEarlierRow()
{
    QSqlDatabase &db = m_db.db();
    // By the room rule above, 377 bytes call for 4 * 125 + 9 = 509 and 378 bytes for 4 * 126 + 9 =
    // 513, so the limit lies between the two.
    QVERIFY(CBasicEvent::saveUniqueEvent(db, 0, 1001, CString(QByteArray(377, 'x')), true, false, true) > 0);
    // 378 bytes do not fit the room: nothing is stored and the earlier row stays
    QCOMPARE(CBasicEvent::saveUniqueEvent(db, 0, 1001, CString(QByteArray(378, 'y')), true, false, true), 0);
    std::list<_STRUCT_EVENT_MSG_> ev;
    QCOMPARE(CBasicEvent::findByEventID(db, 1001, ev), 1);
    QCOMPARE(CBasicEvent::decodeMessage(ev.front().msg.toLatin1()), QByteArray(377, 'x'));
}

void TestBasicEvent::taxpayerRegisterAndFilingStatus()
{
    QSqlDatabase &db = m_db.db();
    // The apostrophe would end a quoted SQL text early if the name were pasted into the statement.
    const int id = CBasicEvent::findUserIDAndUpdateUser(db, "046454286", "Ann O'Hara", "555-1234", "ann@example.org");
    QVERIFY(id > 0);
    // The number identifies the taxpayer: the same id comes back and no second row is made. The
    // other fields are overwritten, with empty text too, so a caller must pass every value it
    // wants kept.
    QCOMPARE(CBasicEvent::findUserIDAndUpdateUser(db, "046454286", "Ann Hara", "", ""), id);
    QSqlQuery q(db);
    QVERIFY(q.exec("select count(*), name, phone, email from tb_taxpayers"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toString(), QString("Ann Hara"));
    QCOMPARE(q.value(2).toString(), QString());
    QCOMPARE(q.value(3).toString(), QString());

    CBasicEvent::saveUniqueEvent(db, id, 1018, CString("status text"), false, false, true);
    CBasicEvent::saveUniqueEvent(db, id, 1019, CString("accepted"), false, false, true);
    // The prefix shows that the status is appended to what the caller passes in, with a separator
    // after each entry including the last, whereas the name is replaced.
    CString name, status("pre:");
    QCOMPARE(CBasicEvent::findFilingStatusFromUserID(db, "046454286", name, status), id);
    QCOMPARE(name, CString("Ann Hara"));
    const QString sep = QStringLiteral("\r\n------------------------------\r\n");
    QCOMPARE(QString(status), QString("pre:status text" + sep + "accepted" + sep));

    // An unknown number gives 0 and leaves both arguments as they were.
    CString n2("keep"), s2("keep");
    QCOMPARE(CBasicEvent::findFilingStatusFromUserID(db, "999999999", n2, s2), 0);
    QCOMPARE(n2, CString("keep"));
    QCOMPARE(s2, CString("keep"));
}

void TestBasicEvent::namedSettingEvents()
{
    QSqlDatabase &db = m_db.db();
    CBasicEvent::setConfigSetting(db, "Alpha", "1");
    // Begins with the name of the other setting, so a lookup that compared only the start of the
    // name could return this one for Alpha.
    CBasicEvent::setConfigSetting(db, "AlphaBeta", "x");
    // The value holds an equals sign of its own and must come back whole. As the second value for
    // Alpha it must also win over the first.
    CBasicEvent::setConfigSetting(db, "Alpha", "2=two");
    CString v("none");
    QCOMPARE(CBasicEvent::getConfigSetting(db, "Alpha", v), 1);
    QCOMPARE(v, CString("2=two"));
    QCOMPARE(CBasicEvent::getConfigSetting(db, "Gamma", v), 0);
    std::list<_STRUCT_EVENT_MSG_> ev;
    // Three calls leave three rows under event 1007: setting a name again adds a row and does not
    // replace the old one, so the lookup has to pick the latest.
    QCOMPARE(CBasicEvent::findByEventID(db, 1007, ev), 3);
}

QTEST_GUILESS_MAIN(TestBasicEvent)
#include "tst_basicevent.moc"
