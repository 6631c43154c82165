#pragma once
// The client of the CRA's data-delivery web service (SOAP 1.1 over HTTPS).
// Mode 1 downloads Auto-fill data, mode 2 the Express notice of assessment.
// A download is the token request (wsGetTokenC), the browser sign-in
// (visitTDDWebAuthUrl), the token the browser brings back
// (webReturnSetTokenA) and the data poll (wsGetDataAtLast), whose reply the
// readers store in the database. Every step reports (percent, code) pairs to
// the download's progress sink; every end state of a step reports a final
// pair (percent 99 or 1000).
#include "CString.h"
#include "StructTDDSoapResult.h"
#include "XmlUtil.h"
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <atomic>
#include <map>
#include <string>
#include <vector>

class CT1AppConfig;
class QFile;
class QSqlDatabase;
class TddProgressSink;

class TddWebService
{
public:
    // Keeps only the database file's name: the readers open connections of
    // their own on it.
    explicit TddWebService(QSqlDatabase &db);
    virtual ~TddWebService();
    TddWebService(const TddWebService &) = delete;
    TddWebService &operator=(const TddWebService &) = delete;

    void setForWhich(const char *taxYear, short mode);
    void enterInQuery() { m_inQuery = true; }
    // Marks the client busy unless it already is; false when it was busy.
    bool tryEnterQuery()
    {
        bool idle = false;
        return m_inQuery.compare_exchange_strong(idle, true);
    }
    bool isInQuery() const { return m_inQuery; }
    void leaveOutQuery() { m_inQuery = false; }
    void reset();
    // Cancel of the user: a running poll ends at its next step or pause, and
    // a finished token request opens no sign-in page. Cleared when the next
    // download starts.
    void cancel() { m_cancelled = true; }
    void clearCancel() { m_cancelled = false; }
    bool isCancelled() const { return m_cancelled; }

    void setProgressDlg(TddProgressSink *dlg);
    TddProgressSink *progressDlg() const;
    // 1 (nothing reported) without a sink or with a disabled one, else 0.
    int postProgressMessage(int percent, int code);

    // Step 1: 0 when tokenC was taken; -5 no sink, -10, -20, -99, 100.
    int wsGetTokenC();
    // Step 2: opens the signed sign-in address in the browser: 0, or 99 when
    // the platform refused it.
    int visitTDDWebAuthUrl();
    // The token the browser brought back (URL-decoded): 0 taken, 1 refused.
    // A token is taken only while a sign-in that this client opened is
    // pending, only once per sign-in, and only when it has 6 to 255
    // characters of the token alphabet (letters, digits, "+/=-_.~").
    int webReturnSetTokenA(const char *t);
    bool isSignInPending() const;
    // Step 3: at most three polls; 20 when the data came and was read.
    int wsGetDataAtLast();
    // One SOAP exchange: 0, -20 the post failed, -99 an exception.
    int callTDDWebService(const std::string &request, std::string &reply);
    // The reply readers: -2 not XML, -5 no data container, else the number of
    // persons stored.
    int parseTDDTaxData(QFile *log, const std::string &reply);
    int parseNOATaxData(QFile *log, const std::string &reply);
    // A saved reply read instead of calling the CRA: the mode's reader runs on
    // it with "tddlog.txt" as its log; reports (99, stored + 1000), or
    // (1000, -2) when the file cannot be read. The reader's result.
    int readTDDDataFile(const QString &path);

    // What the client runs on: the settings (none: the application's), the
    // folder of its logs (empty: the application's run folder) and the pause
    // after a "not ready" poll and before reading a reply.
    void setConfig(const CT1AppConfig *config) { m_config = config; }
    const CT1AppConfig &config() const;
    void setLogFolder(const QString &folder) { m_logFolder = folder; }
    QString logFilePath(int kind) const;
    void setPauses(int pollMs, int parseMs);

    CString signInAddress() const;
    std::string tokenC() const;
    std::string tokenA() const;
    short mode() const { return m_mode; }
    CString taxYearText() const { return m_taxYearText; }
    int taxYear() const { return m_taxYear; }

private:
    bool fillSecurity(std::map<std::string, CString> &keys) const;
    std::vector<std::string> sinList() const;
    // The start both reply readers share: the log and progress lines, the
    // pause, parsing the reply into doc and finding the data container under
    // the SOAP body's response element. Null with failure -2 when the reply is
    // not XML, -5 when it has no such container.
    const TiXmlElement *replyContainer(QFile *log, const std::string &reply, TiXmlDocument &doc,
                                       const char *response, const char *containerName, int &failure);
    // The download's S.I.N.s keyed by their SHA-256 digests.
    std::map<std::string, CString> sinsByDigest() const;
    int finish(int percent, int code, int result);

    CString m_signInAddress;
    std::atomic<bool> m_inQuery{false};
    std::atomic<bool> m_cancelled{false};
    bool m_signInPending = false;
    std::string m_tokenC;
    std::string m_tokenA;
    TddProgressSink *m_dlg = nullptr;
    short m_mode = 1;
    CString m_taxYearText;
    int m_taxYear = 0;

    mutable QMutex m_mutex;
    QString m_dbFile;
    const CT1AppConfig *m_config = nullptr;
    QString m_logFolder;
    int m_pollPauseMs = 4000;
    int m_parsePauseMs = 1000;
};

// The user name (software code and the mode's suffix, "095N") and the
// service-provider key of the mode.
void getSoftwareCode(const CT1AppConfig &config, short mode, CString &user, CString &key);
// The WS-Security password digest: Base64 of SHA-1 (nonce bytes, created
// text, key).
void makeDigest(const CString &key, const CString &created, const QByteArray &nonce, std::string &result);
// The mode's token request (without the S.I.N.s and the closing text) and
// poll request; the template filler's result (0 success).
int constructTDDTokenCReq(const CT1AppConfig &config, const char *taxYear, short mode, std::string &result);
int constructTDDDataReadyReq(const CT1AppConfig &config, const char *taxYear, short mode, const std::string &token,
                             std::string &result);
// 0 the response element was found, 1 the reply is not XML, 10 a fault or
// neither.
int parseTDDTokenSoapResponseResult(const std::string &reply, const char *responseElement, const char *tokenElement,
                                    StructTDDSoapResult &result);
// The signature of the sign-in address (URL-encoded Base64 of the
// HMAC-SHA-256 of the message under the service-provider key).
void constructTDDWebAuthSignedkey(const CT1AppConfig &config, short mode, CString &result, const CString &timestamp,
                                  const std::string &authEncoded, const CString &lang,
                                  const std::string &tokenEncodedAndYear);
// The whole sign-in address for tokenC at the time stamp.
CString buildTDDWebAuthUrl(const CT1AppConfig &config, short mode, const CString &taxYear, const std::string &tokenC,
                           const CString &timestamp);
void hmacSha256(const unsigned char *message, size_t messageLen, const unsigned char *key, size_t keyLen,
                unsigned char result[32]);
