#pragma once
// Asks the maker's web server one question by two keywords (for example the
// release stamp of the latest version of this edition). The host is the
// CorvellaWebServer setting; the reply is "<code> <token>".
#include "CString.h"

class CWebInfoUtil
{
public:
    CWebInfoUtil() = default;
    virtual ~CWebInfoUtil() = default;

    static constexpr const char *kInfoPath = "/phpproj/corvweb/info/corvellainfo.php";
    // Longest token taken from a reply; a longer one is cut to this length.
    static constexpr int kMaxToken = 255;

    // Posts kw1 and kw2 and returns the reply's code (-1 when the reply does
    // not start with a number, which includes a failed post). The answer is
    // set only for the codes 199 to 201 and left as it was otherwise.
    int getInfoByTwoKeyWords(const char *kw1, const char *kw2, CString &answer);
    // The same question to the address url (infoUrl() read beforehand, so
    // that a worker thread need not read the settings).
    int getInfoByTwoKeyWords(const QString &url, const char *kw1, const char *kw2, CString &answer);

    // Whole-request time limit in milliseconds; 0 keeps the web client's own.
    void setTimeout(int ms) { m_timeoutMs = ms; }

    // The address asked: https:// + host + kInfoPath.
    static QString infoUrl();
    // https:// + the maker's host (the CorvellaWebServer setting, else the
    // built-in host) + path.
    static QString makerUrl(const char *path);
    // Reads "<code> <token>"; code -1 without a leading number.
    static int parseReply(const QByteArray &reply, QByteArray &token);

private:
    int m_timeoutMs = 0;
};
