/*
 * Keeps events as rows of tb_history and people as rows of tb_taxpayers, through static functions
 * that work on a connection the caller hands in. Text that is to be stored encoded passes through
 * encodeMessage on its way in and must pass through decodeMessage on its way out. Settings travel
 * the same road: setConfigSetting appends an encoded "name=value" row, and getConfigSetting
 * decodes the rows newest first until one matches. The two tables meet in the taxpayer id, which
 * findUserIDAndUpdateUser returns and findFilingStatusFromUserID looks for as uid in the history.
 */
#include "CBasicEvent.h"
#include <QSqlQuery>
#include <QVariant>
#include <array>
#include <cstring>

namespace {
// A character's position is its 6-bit value, so a change of order or of a single character would
// make rows already stored decode to other text.
const char kAlphabet[] = "Kq7vLw2ZpX0cRt9HmN4jBf6YsD8gTa1eUr3QoVi5lWxCzEnJkPbMhSyFAGdOuI-_";
static_assert(sizeof kAlphabet == 65, "64 characters and the zero byte");

// Real values end at 63, so this one cannot be mistaken for a character of the alphabet.
constexpr unsigned char kSkip = 0xFF;

const std::array<unsigned char, 256> &reverseTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        t.fill(kSkip);
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
        return t;
    }();
    return table;
}

// With this room the check in newbase64_encode lets through at most 377 bytes: 4 * 125 + 9 = 509
// fits, while 378 bytes would ask for 4 * 126 + 9 = 513.
constexpr unsigned long kEventRoom = 511; // room of the 512-byte buffer of an encoded message
constexpr int kLineLength = 72;
}

int newbase64_encode(const unsigned char *in, unsigned long length, unsigned char *out,
                     unsigned long *outLength)
{
    if (!outLength || !out || (length && !in))
        return -1;
    // The worst case is four characters for each started group, one line feed and the zero byte,
    // which is 4 * (length / 3) + 6; the 9 leaves three to spare. Because this is checked up
    // front, put needs no bounds check of its own.
    if (*outLength < 4 * (length / 3) + 9)
        return -1;
    unsigned long pos = 0;
    int chars = 0;
    // The count leaves the line feed out and is not set back after it, so the comparison matches
    // once and a long text still gets a single line feed.
    auto put = [&](unsigned idx) {
        out[pos++] = static_cast<unsigned char>(kAlphabet[idx & 63]);
        if (++chars == kLineLength)
            out[pos++] = '\n';
    };
    // Bytes missing from the last group count as zero and four characters are written all the
    // same. A lone byte 65 gives the values 16, 16, 0, 0, which decode to 65, 0, 0; the true
    // length is not recorded.
    for (unsigned long i = 0; i < length; i += 3) {
        const unsigned b0 = in[i];
        const unsigned b1 = i + 1 < length ? in[i + 1] : 0;
        const unsigned b2 = i + 2 < length ? in[i + 2] : 0;
        put(b0 >> 2);
        put(((b0 & 3) << 4) | (b1 >> 4));
        put(((b1 & 15) << 2) | (b2 >> 6));
        put(b2 & 63);
    }
    // The reported length includes this zero byte, and encodeMessage takes it off again.
    out[pos++] = 0;
    *outLength = pos;
    return 0;
}

int newbase64_decode(const unsigned char *in, unsigned long length, unsigned char *out,
                     unsigned long *outLength)
{
    if (!outLength || (length && !in))
        return -1;
    const auto &rev = reverseTable();
    // The room is read once here, since the same variable carries the result out; on failure it
    // keeps the caller's number.
    const unsigned long room = *outLength;
    unsigned long written = 0;
    unsigned group[4];
    int n = 0;
    for (unsigned long i = 0; i < length; ++i) {
        const unsigned char v = rev[in[i]];
        // This passes over the line feed after the 72nd character, and a terminating zero byte if
        // the caller counted it in.
        if (v == kSkip)
            continue;
        group[n++] = v;
        if (n < 4)
            continue;
        n = 0;
        // Four 6-bit values are put back into three bytes: 16, 16, 0, 0 gives (16 << 2) | (16 >>
        // 4) = 65, then 0 and 0.
        const unsigned char bytes[3] = {
            static_cast<unsigned char>((group[0] << 2) | (group[1] >> 4)),
            static_cast<unsigned char>(((group[1] & 15) << 4) | (group[2] >> 2)),
            static_cast<unsigned char>(((group[2] & 3) << 6) | group[3]),
        };
        for (unsigned char b : bytes) {
            // Checked for each byte, so out may already hold the earlier bytes when -1 is
            // returned. A null out is accepted as long as there is no byte to write.
            if (written >= room || !out)
                return -1;
            out[written++] = b;
        }
    }
    *outLength = written;
    return 0;
}

const char *CBasicEvent::alphabet()
{
    return kAlphabet;
}

bool CBasicEvent::encodeMessage(const QByteArray &utf8, QByteArray &encoded)
{
    unsigned char buf[kEventRoom + 1];
    unsigned long len = kEventRoom;
    if (newbase64_encode(reinterpret_cast<const unsigned char *>(utf8.constData()),
                         static_cast<unsigned long>(utf8.size()), buf, &len) != 0)
        return false;
    // The length drops the zero byte but keeps the line feed, which the decoder skips.
    encoded = QByteArray(reinterpret_cast<const char *>(buf), int(len) - 1);
    return true;
}

QByteArray CBasicEvent::decodeMessage(const QByteArray &encoded)
{
    // Decoding yields three bytes for four characters, so a buffer of the encoded size cannot run
    // short.
    QByteArray out(encoded.size(), '\0');
    unsigned long len = static_cast<unsigned long>(out.size());
    if (newbase64_decode(reinterpret_cast<const unsigned char *>(encoded.constData()),
                         static_cast<unsigned long>(encoded.size()),
                         reinterpret_cast<unsigned char *>(out.data()), &len) != 0)
        return QByteArray();
    out.truncate(int(len));
    // the last group of an encoding is filled with zero bits
    while (out.endsWith('\0'))
        out.chop(1);
    return out;
}

// Returns the id of the new row, or 0 when nothing was stored.
int CBasicEvent::saveUniqueEvent(QSqlDatabase &db, int uid, int eventId, const CString &msg, bool encode,
                                 bool withTime, bool unique)
{
    QString text = msg;
    if (encode) {
        QByteArray enc;
        if (!encodeMessage(msg.toUtf8(), enc))
            return 0; // too long for its room: nothing is stored, nothing removed
        text = QString::fromLatin1(enc);
    }

    // The earlier rows go only when the new one is in.
    const bool txn = db.transaction();
    // With uid 0 the rows of this event go for every user, otherwise only those of the given one.
    // The delete comes before the insert, so it cannot take the new row with it.
    if (unique) {
        QSqlQuery del(db);
        if (uid != 0) {
            del.prepare(QStringLiteral("delete from tb_history where eventid=:evid and uid=:uid"));
            del.bindValue(QStringLiteral(":uid"), uid);
        } else {
            del.prepare(QStringLiteral("delete from tb_history where eventid=:evid"));
        }
        del.bindValue(QStringLiteral(":evid"), eventId);
        del.exec();
    }
    // Without withTime the column is set to NULL; otherwise SQLite's local time is stored.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into tb_history (uid, eventid, msg, event_time) values (:uid, :evid, :msg, ") +
              (withTime ? QStringLiteral("datetime('now','localtime'))") : QStringLiteral("NULL)")));
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":evid"), eventId);
    q.bindValue(QStringLiteral(":msg"), text);
    // A rollback is done only for a transaction begun here; when transaction() returned false, an
    // outer one may be running and is left to its owner.
    if (!q.exec()) {
        if (txn)
            db.rollback();
        return 0;
    }
    const int id = q.lastInsertId().toInt();
    if (txn && !db.commit()) {
        db.rollback();
        return 0;
    }
    return id;
}

// Appends to events without clearing it and returns the number added, or -100 when the query
// fails. Messages come as stored, so encoded ones still need decodeMessage.
int CBasicEvent::findByEventID(QSqlDatabase &db, int eventId, std::list<_STRUCT_EVENT_MSG_> &events)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select id, uid, eventid, msg from tb_history where eventid=:evid order by id"));
    q.bindValue(QStringLiteral(":evid"), eventId);
    if (!q.exec())
        return -100;
    int n = 0;
    while (q.next()) {
        _STRUCT_EVENT_MSG_ e;
        e.uid = q.value(1).toInt();
        e.msg = q.value(3).toString();
        events.push_back(e);
        ++n;
    }
    return n;
}

// A result of 1 means the statement ran, even if no row matched; 0 is a failed run and -1 a failed
// prepare.
int CBasicEvent::removeByEventID(QSqlDatabase &db, int eventId, int)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("delete from tb_history where eventid=:evid")))
        return -1;
    q.bindValue(QStringLiteral(":evid"), eventId);
    return q.exec() ? 1 : 0;
}

int CBasicEvent::setConfigSetting(QSqlDatabase &db, const char *name, const CString &value)
{
    // All settings share one event id, so unique must stay false: a unique save would delete every
    // other setting as well. Older values of the same name remain and are outranked by the newer
    // id.
    saveUniqueEvent(db, 0, EVENT_CONFIG_SETTING, CString(name) + "=" + value, true, false, false);
    return 0;
}

int CBasicEvent::getConfigSetting(QSqlDatabase &db, const char *name, CString &value)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select msg from tb_history where eventid=:evid order by id desc"));
    q.bindValue(QStringLiteral(":evid"), int(EVENT_CONFIG_SETTING));
    if (!q.exec())
        return 0;
    // The equals sign belongs to the prefix, so a search for "Lang" does not stop at
    // "Language=en".
    const QByteArray prefix = QByteArray(name ? name : "") + '=';
    while (q.next()) {
        // The name is inside the encoded text, so SQL cannot select by it and each row is decoded
        // until one fits.
        const QByteArray text = decodeMessage(q.value(0).toString().toLatin1());
        if (text.startsWith(prefix)) {
            value = QString::fromUtf8(text.mid(prefix.size()));
            return 1;
        }
    }
    return 0;
}

// Returns the id of the newest row with this number after renewing its details, or of a newly
// inserted row; 0 when the lookup or the insert fails.
int CBasicEvent::findUserIDAndUpdateUser(QSqlDatabase &db, const CString &sin, const CString &name,
                                         const CString &phone, const CString &email)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select id from tb_taxpayers where sin=:sin order by id desc"));
    q.bindValue(QStringLiteral(":sin"), QString(sin));
    if (!q.exec())
        return 0;
    if (q.next()) {
        const int id = q.value(0).toInt();
        // Ends the read before the same table is written.
        q.finish();
        QSqlQuery u(db);
        u.prepare(QStringLiteral("update tb_taxpayers set name=:name, phone=:phone, email=:email where id=:retid"));
        u.bindValue(QStringLiteral(":name"), QString(name));
        u.bindValue(QStringLiteral(":phone"), QString(phone));
        u.bindValue(QStringLiteral(":email"), QString(email));
        u.bindValue(QStringLiteral(":retid"), id);
        u.exec();
        return id;
    }
    q.finish();
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("insert into tb_taxpayers (name, sin, phone, email) values (:name, :sin, :phone, :email)"));
    ins.bindValue(QStringLiteral(":name"), QString(name));
    ins.bindValue(QStringLiteral(":sin"), QString(sin));
    ins.bindValue(QStringLiteral(":phone"), QString(phone));
    ins.bindValue(QStringLiteral(":email"), QString(email));
    if (!ins.exec())
        return 0;
    return ins.lastInsertId().toInt();
}

// Returns the taxpayer's id, or 0 when the number is unknown or a query fails. name is overwritten
// but status is appended to, so the caller should pass it in empty.
int CBasicEvent::findFilingStatusFromUserID(QSqlDatabase &db, const CString &sin, CString &name, CString &status)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin"));
    q.bindValue(QStringLiteral(":sin"), QString(sin));
    if (!q.exec() || !q.next())
        return 0;
    const int id = q.value(0).toInt();
    name = q.value(1).toString();
    q.finish();
    if (id > 0) {
        QSqlQuery h(db);
        // The two numbers are EVENT_FILING_STATUS and EVENT_FILING_RESULT and must change together
        // with the enum. The messages are joined as stored, without decoding.
        h.prepare(QStringLiteral("select msg from tb_history where uid=:uid and (eventid=1018 or eventid=1019) order by id"));
        h.bindValue(QStringLiteral(":uid"), id);
        if (!h.exec())
            return 0;
        while (h.next())
            status += h.value(0).toString() + QStringLiteral("\r\n------------------------------\r\n");
    }
    return id;
}
