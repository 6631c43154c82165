#pragma once
// One synchronous HTTPS request per client, run on a nested event loop of the
// calling thread (the GUI thread or a worker thread). The certificate of the
// peer and its host name are always checked; nothing in this class turns that
// off. In test mode (setTestMode, which the application turns on for its own
// test mode), a CA of the tests' own named by the environment variable
// testCaVariable() (a PEM file) is trusted besides the system CAs; outside
// test mode the variable is never read. A reply larger than the reply limit
// fails cleanly, and a download follows redirects only to its own host.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QThread;

class QWebClient
{
public:
    // A form post (or a SOAP post) to url. The flag is accepted for the callers
    // that pass it; it changes nothing about how the peer is checked.
    explicit QWebClient(const QString &url, bool flag = false);
    // A multipart upload of the local file filePath, sent as fileName under the
    // form field fieldName, with the query items as further text fields.
    QWebClient(const QString &url, const QString &filePath, const QString &fileName, const QString &fieldName);
    ~QWebClient();

    QWebClient(const QWebClient &) = delete;
    QWebClient &operator=(const QWebClient &) = delete;

    // Form fields, sent in the order they were added.
    void addQueryItem(const QString &name, const QString &value);

    // Posts the fields (x-www-form-urlencoded, or multipart for an upload).
    // With a credential an Authorization header is sent: "<scheme> <credential>",
    // the scheme being "Basic" when none is given (the credential is then the
    // Base64 text of "user:password", see basicCredential). True for a 2xx
    // reply, whose body is then in reply; otherwise reply is emptied.
    bool post(QString &reply, const char *credential = nullptr, const char *scheme = nullptr);
    bool post(QString &reply, const QString &credential, const QString &scheme = QString());

    // Posts body (UTF-8) with the given content type and up to two extra
    // header lines ("Name: value"; null or empty for none). The result is 1
    // when the server answered at all (whatever its status, so a SOAP fault
    // can be read), 0 otherwise; reply holds the body that came, if any.
    int postSoapXML(const QString &body, const char *contentType, const char *header1, const char *header2,
                    QString &reply);
    int postSoapXML(const QString &body, const char *contentType, const char *header1, const char *header2,
                    std::string &reply);

    // Fetches url (GET) into localPath. The bytes go to a temporary file beside
    // it that replaces localPath only when the whole body arrived with a 2xx
    // status; on any failure localPath is left as it was.
    bool getDownloadFile(const QString &url, const QString &localPath);
    bool getDownloadFile(const QString &localPath);

    // Whole-request time limit in milliseconds (default 60000).
    void setTimeout(int ms);
    int timeout() const { return m_timeoutMs; }

    // Largest reply body taken, in bytes (held in memory, or written by a
    // download); a larger one ends the request as failed. A new client starts
    // with the process-wide default, 64 MiB unless set.
    static constexpr qint64 kDefaultMaxReplyBytes = 64LL << 20;
    void setMaxReplyBytes(qint64 bytes);
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    static void setDefaultMaxReplyBytes(qint64 bytes);
    static qint64 defaultMaxReplyBytes();

    // Test mode: only then is the test CA variable read.
    static void setTestMode(bool on);
    static bool testMode();

    // The outcome of the last request.
    int httpStatus() const { return m_status; }
    QByteArray replyBytes() const { return m_body; }
    QString errorText() const { return m_error; }
    bool timedOut() const { return m_timedOut; }

    QString url() const { return m_url.toString(); }

    // Base64 of the UTF-8 bytes of "user:password".
    static QByteArray basicCredential(const QString &user, const QString &password);
    static const char *testCaVariable() { return "CORVELLA_TEST_CA_FILE"; }

private:
    enum class Body { Form, Raw, Download };

    bool run(const QUrl &url, Body kind, const QByteArray &contentType, const QByteArray &raw,
             const QList<QPair<QByteArray, QByteArray>> &headers, const QString &downloadPath);
    bool prepare(const QUrl &url, QNetworkRequest &req, const QList<QPair<QByteArray, QByteArray>> &headers);
    bool addHeaderLine(const char *line, QList<QPair<QByteArray, QByteArray>> &headers);
    QNetworkAccessManager *manager();
    void reset();

    QUrl m_url;
    QString m_filePath;
    QString m_fileName;
    QString m_fieldName;
    bool m_multipart = false;
    QList<QPair<QString, QString>> m_items;
    int m_timeoutMs = 60000;
    qint64 m_maxReplyBytes;

    int m_status = 0;
    QByteArray m_body;
    QString m_error;
    bool m_timedOut = false;

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QThread *m_managerThread = nullptr;
};
