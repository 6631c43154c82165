#pragma once
// The event history (tb_history) and the taxpayer register (tb_taxpayers),
// and the text encoding some event messages are stored in.
#include "CString.h"
#include <QSqlDatabase>
#include <list>

struct _STRUCT_EVENT_MSG_
{
    int uid = 0;
    CString msg;
};

// Three bytes to four characters over the alphabet below, no padding, one
// line feed after the 72nd character, a terminating zero byte.
// *outLength: the room of out on entry; on success the characters written,
// line feed included, plus one for the zero byte. -1 when the room is short.
int newbase64_encode(const unsigned char *in, unsigned long length, unsigned char *out,
                     unsigned long *outLength);
// Skips characters outside the alphabet and drops a last partial group.
// *outLength: the room on entry, the bytes written on success; -1 when the
// room runs out.
int newbase64_decode(const unsigned char *in, unsigned long length, unsigned char *out,
                     unsigned long *outLength);

class CBasicEvent
{
public:
    enum : int {
        EVENT_FIRST_START = 1001,
        EVENT_CONFIG_SETTING = 1007,
        EVENT_FILING_STATUS = 1018,
        EVENT_FILING_RESULT = 1019,
    };

    virtual ~CBasicEvent() = default;

    static const char *alphabet(); // the 64 characters, in their order

    static int saveUniqueEvent(QSqlDatabase &db, int uid, int eventId, const CString &msg, bool encode,
                               bool withTime, bool unique);
    static int findByEventID(QSqlDatabase &db, int eventId, std::list<_STRUCT_EVENT_MSG_> &events);
    static int removeByEventID(QSqlDatabase &db, int eventId, int unused = 0);
    static int setConfigSetting(QSqlDatabase &db, const char *name, const CString &value);
    // 1 and value = the text after "name=" of the newest such event; 0 when none.
    static int getConfigSetting(QSqlDatabase &db, const char *name, CString &value);

    static int findUserIDAndUpdateUser(QSqlDatabase &db, const CString &sin, const CString &name,
                                       const CString &phone, const CString &email);
    static int findFilingStatusFromUserID(QSqlDatabase &db, const CString &sin, CString &name, CString &status);

    // Encodes UTF-8 text as saveUniqueEvent stores it; false when it does not
    // fit the 511-character room.
    static bool encodeMessage(const QByteArray &utf8, QByteArray &encoded);
    static QByteArray decodeMessage(const QByteArray &encoded);
};
