/*
 * Takes a download from token request to stored rows. Each request is a template filled with fresh
 * security keys and sent by callTDDWebService. m_tokenC goes into the signed sign-in address,
 * m_tokenA from the browser starts the polling, and a "not ready" reply supplies the token for the
 * next poll. The data reply is walked as a parsed tree and, in step with it, as raw text for the
 * stored copy. One mutex guards the tokens, the sign-in state and the sink pointer; mode, year and
 * settings are read without it, so they must be set before the steps run.
 */
#include "TddWebService.h"
#include "CT1AppConfig.h"
#include "CryptoUtil.h"
#include "DateUtil.h"
#include "FileUtil.h"
#include "NOATaxDataOnePerson.h"
#include "QWebClient.h"
#include "SHA256.h"
#include "TDDTaxDataOnePerson.h"
#include "TabWndApp.h"
#include "TddProgressSink.h"
#include "TddStorage.h"
#include "TemplateUtil.h"
#include "XmlUtil.h"
#include <QCryptographicHash>
#include <algorithm>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QThread>
#include <QUrl>
#include <cstring>
#include <exception>
#include <memory>

namespace {
// The texts in which the two modes differ, so the same steps serve both. The tables are filled by
// position: a field added or moved here must be added or moved in kAutoFill and kNoa too.
struct ModeNames
{
    const char *suffix;
    const char *tokenTemplate;
    const char *tagStage;
    // Appended after the S.I.N.s, since the token template leaves the stage element, body and
    // envelope open for them.
    const char *closing;
    const char *tokenReply;
    const char *pollTemplate;
    const char *tagData;
    const char *pollReply;
    const char *auth;
};

const ModeNames kAutoFill = {"N", ":/tdd/tdd/tdd001.xmt", "StageTDDNetfile", "</StageTDDNetfile></S:Body></S:Envelope>",
                             "StageTDDNetfileResponse", ":/tdd/tdd/tdd004.xmt", "GetTDDNetfile",
                             "GetTDDNetfileResponse", "/gol-ged/awsc/tdd/ws"};
const ModeNames kNoa = {"U", ":/tdd/tdd/noa001.xmt", "StageNOA", "</StageNOA></S:Body></S:Envelope>",
                        "StageNOAResponse", ":/tdd/tdd/noa004.xmt", "GetNOA", "GetNOAResponse",
                        "/gol-ged/awsc/tdd/ws/noa"};

const ModeNames &names(short mode)
{
    // Any mode other than 2 counts as Auto-fill; getSoftwareCode and callTDDWebService split the
    // same way, so a third mode needs changes there too.
    return mode == 2 ? kNoa : kAutoFill;
}

// The first child element whose name, without any namespace prefix, is name.
const TiXmlElement *childByLocalName(const TiXmlNode *parent, const char *name)
{
    // Null in, null out lets lookups nest: when an outer element is missing, the null passes
    // through the inner call.
    if (!parent)
        return nullptr;
    for (const TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *n = e->Name();
        const char *colon = std::strchr(n, ':');
        if (std::strcmp(colon ? colon + 1 : n, name) == 0)
            return e;
    }
    return nullptr;
}

// The log of a step, opened for appending; not open when it cannot be.
std::unique_ptr<QFile> openLog(const QString &path)
{
    auto f = std::make_unique<QFile>(path);
    // A log that cannot be opened does not stop the download: it is returned closed, and logText
    // and tddLog skip a closed file.
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append))
        qInfo("cannot open %s", qPrintable(path));
    return f;
}

void logText(QFile *log, const QByteArray &text)
{
    if (log && log->isOpen()) {
        log->write(text);
        log->flush();
    }
}

// Cuts the next item element named name out of the reply from pos on: its
// opening tag (with its prefix) through the ">" of its closing tag. Empty
// when there is no further item; pos then stays.
std::string cutItem(const std::string &reply, const std::string &name, size_t &pos)
{
    // With the name found at 103 behind the prefix "ns2:", the search back finds the "<" at 98.
    // The next hit counts as the closing tag, so the name must not occur inside the item's
    // content; for a name of 22 characters found again at 250, the ">" is at 272 and pos becomes
    // 273.
    const size_t p1 = reply.find(name, pos);
    if (p1 == std::string::npos)
        return {};
    const size_t start = reply.rfind('<', p1);
    const size_t p2 = reply.find(name, p1 + name.size());
    if (start == std::string::npos || p2 == std::string::npos)
        return {};
    const size_t end = reply.find('>', p2 + name.size());
    if (end == std::string::npos)
        return {};
    pos = end + 1;
    return reply.substr(start, end + 1 - start);
}

// A connection of its own on the database file, closed and removed with
// the object.
class ExtraConnection
{
public:
    ExtraConnection(const QString &name, const QString &file) : m_name(name)
    {
        // Connection names are global to the process, so a leftover of the same name is dropped
        // before this one is added.
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (TabWndApp *app = TabWndApp::getMainApp(); app && file.isEmpty())
            app->openExtraDBHandle(db);
        else {
            db.setDatabaseName(file);
            db.open();
        }
    }
    ~ExtraConnection()
    {
        {
            // Qt wants every handle gone before removeDatabase; the inner braces end this one in
            // time. A copy taken from db() must likewise be released before this object is
            // destroyed.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};
} // namespace

// ---- free functions ----

void getSoftwareCode(const CT1AppConfig &config, short mode, CString &user, CString &key)
{
    const CString code = config.NetfileSoftwareCode;
    user = code + names(mode).suffix;
    // Code "095" in mode 2 gives the user "095U" and the plain notice key; any other code takes
    // the mode's _MAC key.
    const bool plain = code.compare(QLatin1String("095"), Qt::CaseInsensitive) == 0;
    if (mode == 2)
        key = plain ? config.TDDWEBSERVICE_NOA_SPKEY_NETFILE : config.TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC;
    else
        key = plain ? config.TDDWEBSERVICE_AFR_SPKEY_NETFILE : config.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC;
}

void makeDigest(const CString &key, const CString &created, const QByteArray &nonce, std::string &result)
{
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    // Adding the parts in turn equals hashing them joined. The nonce goes in as raw bytes although
    // the request carries it in Base64, and created must be the very text sent as the time stamp,
    // or the receiver computes another digest.
    sha1.addData(nonce);
    sha1.addData(created.toUtf8());
    sha1.addData(key.toUtf8());
    result = Base64encode(sha1.result());
}

namespace {
// The WS-Security keys of one request, with a fresh random nonce.
void securityKeys(const CT1AppConfig &config, short mode, const char *taxYear, FilingParamMap &keys)
{
    CString user, key;
    getSoftwareCode(config, mode, user, key);
    const CString created = getXMLDateTimeString(true);
    QByteArray nonce(16, '\0');
    for (char &c : nonce)
        c = char(QRandomGenerator::system()->bounded(256));
    std::string digest;
    makeDigest(key, created, nonce, digest);
    keys["username"] = user;
    keys["timestamp"] = created;
    keys["nonce"] = Base64encode(nonce);
    keys["digest"] = digest;
    keys["taxyear"] = CString(taxYear);
}
} // namespace

int constructTDDTokenCReq(const CT1AppConfig &config, const char *taxYear, short mode, std::string &result)
{
    FilingParamMap keys;
    securityKeys(config, mode, taxYear, keys);
    keys["tagstage"] = CString(names(mode).tagStage);
    return processTemplatePartInString(QString::fromLatin1(names(mode).tokenTemplate), keys, result);
}

int constructTDDDataReadyReq(const CT1AppConfig &config, const char *taxYear, short mode, const std::string &token,
                             std::string &result)
{
    FilingParamMap keys;
    securityKeys(config, mode, taxYear, keys);
    keys["tokenA"] = CString(token); // escaped by the filler
    keys["tagdata"] = CString(names(mode).tagData);
    return processTemplatePartInString(QString::fromLatin1(names(mode).pollTemplate), keys, result);
}

int parseTDDTokenSoapResponseResult(const std::string &reply, const char *responseElement, const char *tokenElement,
                                    StructTDDSoapResult &result)
{
    TiXmlDocument doc;
    if (!parseXmlText(doc, reply)) {
        result.message = "response parse error";
        return 1;
    }
    const TiXmlElement *body = getFirstChildElement(doc.RootElement(), "soapenv:Body");
    if (const TiXmlElement *resp = getFirstChildElement(body, responseElement, "ns")) {
        // A result of 0 says only that the response element was found; whether the service
        // accepted the request is in ReturnCode, which the callers judge.
        result.ReturnCode = getElementSubEleStringText(resp, "ReturnCode");
        result.token = getElementSubEleStringText(resp, tokenElement).toStdString();
        return 0;
    }
    const TiXmlElement *fault = getFirstChildElement(body, "soapenv:Fault");
    const TiXmlElement *text = getFirstChildElement(fault, "faultstring");
    result.message = text ? getElementStringText(text) : CString("Error: no response and Fault");
    return 10;
}

void hmacSha256(const unsigned char *message, size_t messageLen, const unsigned char *key, size_t keyLen,
                unsigned char result[32])
{
    // The helper takes the key first, the reverse of this function's order; swapped arguments
    // would still compile but give a wrong code.
    const QByteArray mac = hmacSHA256Bytes(QByteArray(reinterpret_cast<const char *>(key), qsizetype(keyLen)),
                                           QByteArray(reinterpret_cast<const char *>(message), qsizetype(messageLen)));
    std::memcpy(result, mac.constData(), 32);
}

void constructTDDWebAuthSignedkey(const CT1AppConfig &config, short mode, CString &result, const CString &timestamp,
                                  const std::string &authEncoded, const CString &lang,
                                  const std::string &tokenEncodedAndYear)
{
    CString user, key;
    getSoftwareCode(config, mode, user, key);
    // The parts are joined without separators, so their order matters. User, time stamp and
    // language go in plain, the others URL-encoded; encoding a part at another stage changes the
    // signature.
    const QByteArray message = user.toUtf8()
        + QByteArray::fromStdString(urlEncode((config.TDDWEBSERVER_HOST + config.TDDWEBSERVER_URLPATH_AUTH).toStdString()))
        + timestamp.toUtf8() + QByteArray::fromStdString(authEncoded) + lang.toUtf8()
        + QByteArray::fromStdString(tokenEncodedAndYear);
    const QByteArray k = key.toUtf8();
    unsigned char mac[32];
    hmacSha256(reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
               reinterpret_cast<const unsigned char *>(k.constData()), size_t(k.size()), mac);
    // The 32 bytes become 44 Base64 characters ending in "=", and "+" and "/" may occur as well,
    // so the text is URL-encoded for use in a query.
    result = urlEncode(Base64encode(mac, 32));
}

CString buildTDDWebAuthUrl(const CT1AppConfig &config, short mode, const CString &taxYear, const std::string &tokenC,
                           const CString &timestamp)
{
    CString user, key;
    getSoftwareCode(config, mode, user, key);
    const std::string auth = urlEncode(std::string(names(mode).auth));
    const std::string t = urlEncode(tokenC);
    CString signature;
    // The year is joined to the token before encoding: "ab+" and "2023" are signed as the encoded
    // form of "ab+2023", while the address carries them apart as t and swtaxyear. Language, time
    // stamp and auth must be the same in signature and address.
    constructTDDWebAuthSignedkey(config, mode, signature, timestamp, auth, CString("en"),
                                 urlEncode(tokenC + taxYear.toStdString()));
    return QStringLiteral("https://") + config.TDDWEBSERVER_HOST + config.TDDWEBSERVER_URLPATH_AUTH
        + QStringLiteral("?spID=") + user + QStringLiteral("&timestamp=") + timestamp
        + QStringLiteral("&auth=") + QString::fromStdString(auth) + QStringLiteral("&key=") + signature
        + QStringLiteral("&t=") + QString::fromStdString(t) + QStringLiteral("&lang=en&swtaxyear=") + taxYear;
}

// ---- the client ----

TddWebService::TddWebService(QSqlDatabase &db) : m_dbFile(db.databaseName()) {}

TddWebService::~TddWebService() = default;

// Keeps the year twice: as text for requests and addresses, as a number for the record readers.
// Text that is no whole number, such as "20x", gives 0.
void TddWebService::setForWhich(const char *taxYear, short mode)
{
    m_taxYearText = CString(taxYear);
    bool ok = false;
    const int y = m_taxYearText.toInt(&ok, 10);
    m_taxYear = ok ? y : 0;
    m_mode = mode;
}

// With the pending flag cleared, a token the browser brings back late is refused. Year, mode and
// the cancel flag stay as they are; clearCancel is a separate call.
void TddWebService::reset()
{
    QMutexLocker lock(&m_mutex);
    m_inQuery = false;
    m_signInAddress.clear();
    m_signInPending = false;
    m_tokenA.clear();
    m_tokenC.clear();
    m_dlg = nullptr;
}

void TddWebService::setProgressDlg(TddProgressSink *dlg)
{
    QMutexLocker lock(&m_mutex);
    m_dlg = dlg;
}

TddProgressSink *TddWebService::progressDlg() const
{
    QMutexLocker lock(&m_mutex);
    return m_dlg;
}

// The sink is called with the mutex held, so setProgressDlg and reset cannot detach it in the
// middle of a report. The mutex is not recursive: PostMessage must not call this object's locking
// methods on the same thread, and code here must release the lock before it reports.
int TddWebService::postProgressMessage(int percent, int code)
{
    QMutexLocker lock(&m_mutex);
    if (!m_dlg || !m_dlg->isEnabled())
        return 1;
    m_dlg->PostMessage(percent, code);
    return 0;
}

int TddWebService::finish(int percent, int code, int result)
{
    postProgressMessage(percent, code);
    return result;
}

const CT1AppConfig &TddWebService::config() const
{
    if (m_config)
        return *m_config;
    if (TabWndApp *app = TabWndApp::getMainApp())
        return app->getConfig();
    static const CT1AppConfig none;
    return none;
}

QString TddWebService::logFilePath(int kind) const
{
    if (!m_logFolder.isEmpty())
        return m_logFolder + (kind == 0 ? QStringLiteral("/tddlog.txt") : QStringLiteral("/tddlog2.txt"));
    CString path;
    if (TabWndApp *app = TabWndApp::getMainApp())
        app->getTDDLogFilePath(path, kind);
    return path;
}

void TddWebService::setPauses(int pollMs, int parseMs)
{
    m_pollPauseMs = pollMs;
    m_parsePauseMs = parseMs;
}

CString TddWebService::signInAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_signInAddress;
}

std::string TddWebService::tokenC() const
{
    QMutexLocker lock(&m_mutex);
    return m_tokenC;
}

std::string TddWebService::tokenA() const
{
    QMutexLocker lock(&m_mutex);
    return m_tokenA;
}

// The list is copied under the lock. Without a sink it is empty, and the reply readers then match
// nobody.
std::vector<std::string> TddWebService::sinList() const
{
    QMutexLocker lock(&m_mutex);
    std::vector<std::string> out;
    if (m_dlg)
        for (const QString &s : m_dlg->sinList())
            out.push_back(s.toStdString());
    return out;
}

bool TddWebService::isSignInPending() const
{
    QMutexLocker lock(&m_mutex);
    return m_signInPending;
}

int TddWebService::webReturnSetTokenA(const char *t)
{
    const std::string decoded = urlDecode(t ? t : "");
    if (decoded.size() < 6 || decoded.size() > 255)
        return 1;
    for (const char c : decoded) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || std::strchr("+/=-_.~", c) != nullptr;
        // strchr also finds the zero that ends its search text, so a zero byte would pass as
        // allowed; the second test refuses it.
        if (!ok || c == '\0')
            return 1;
    }
    QMutexLocker lock(&m_mutex);
    // The flag is tested and cleared under one lock, so of two tokens arriving together only one
    // is taken. A text refused above leaves the flag set, so the sign-in can still be completed.
    if (!m_signInPending)
        return 1;
    m_signInPending = false;
    m_tokenA = decoded;
    return 0;
}

int TddWebService::wsGetTokenC()
{
    // The sink is needed for more than reports: sinList reads the S.I.N.s of the request from it.
    if (!progressDlg())
        return -5;
    postProgressMessage(5, 0);
    const ModeNames &n = names(m_mode);
    std::string request;
    const QByteArray year = m_taxYearText.toUtf8();
    if (constructTDDTokenCReq(config(), year.constData(), m_mode, request) != 0)
        return finish(1000, -10, -10);
    // The number of people varies, so these elements are added outside the template and each value
    // is escaped here.
    for (const std::string &sin : sinList())
        request += "<Sin>" + convertToXMLString(sin) + "</Sin>";
    request += n.closing;
    std::string reply;
    const int r = callTDDWebService(request, reply);
    if (r != 0)
        return finish(1000, r, r);
    postProgressMessage(10, 0);
    StructTDDSoapResult res;
    parseTDDTokenSoapResponseResult(reply, n.tokenReply, "TokenIdentifier", res);
    // The parser's own result is not used; the text of ReturnCode decides. Anything but "0" ends
    // the step with 100, whatever code the service gave.
    if (res.ReturnCode.compare(QLatin1String("0"), Qt::CaseInsensitive) != 0)
        return finish(1000, 100, 100);
    postProgressMessage(15, 0);
    // Locked only after the last report, because postProgressMessage takes the same mutex and
    // would block forever.
    QMutexLocker lock(&m_mutex);
    m_tokenC = res.token;
    return 0;
}

int TddWebService::visitTDDWebAuthUrl()
{
    const CString timestamp = CString::Formatted("%lld", (long long)QDateTime::currentSecsSinceEpoch());
    const CString address = buildTDDWebAuthUrl(config(), m_mode, m_taxYearText, tokenC(), timestamp);
    {
        // The flag is set before the browser opens, because the token can come back before openUrl
        // returns and would be refused without it. The braces release the lock ahead of the report
        // below.
        QMutexLocker lock(&m_mutex);
        m_signInAddress = address;
        m_signInPending = true;
    }
    postProgressMessage(20, 0);
    if (QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)))
        return 0;
    // the browser could not be opened: the download ends here
    {
        QMutexLocker lock(&m_mutex);
        m_signInPending = false;
    }
    return finish(1000, 99, 99);
}

int TddWebService::callTDDWebService(const std::string &request, std::string &reply)
{
    const CT1AppConfig &cfg = config();
    std::unique_ptr<QFile> log = openLog(logFilePath(0));
    QByteArray head = "\n\n" + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8() + "\n";
    // The request is logged only with both settings on, the reply with FullLog alone; the date
    // line is written either way.
    if (cfg.FullLog && cfg.MODEDEBUG)
        head += QByteArray::fromStdString(request);
    head += "\n\n";
    logText(log.get(), head);
    int result = 0;
    try {
        const CString path = m_mode == 2 ? cfg.TDDWEBSERVICE_URLPATH_NOA_2 : cfg.TDDWEBSERVICE_URLPATH_TDD_2;
        const QString url = QStringLiteral("https://") + cfg.TDDWEBSERVICE_HOST + cfg.TDDWEBSERVICE_URLPATH_DATADELIVERY_1
            + m_taxYearText + path;
        qInfo("url: %s", qPrintable(url));
        QWebClient client(url, false);
        reply.clear();
        if (client.postSoapXML(QString::fromStdString(request), "text/xml; charset=UTF-8", nullptr, nullptr, reply)) {
            if (cfg.FullLog)
                logText(log.get(), QByteArray::fromStdString(reply));
        } else {
            result = -20;
            logText(log.get(), "TDD web service step failed.\n");
        }
    } catch (const std::exception &) {
        // A standard exception becomes a code, so the steps handle it like a failed post.
        result = -99;
        logText(log.get(), "Please try again, make sure Corvella is permitted by firewall to use Internet.\n");
    }
    return result;
}

int TddWebService::wsGetDataAtLast()
{
    std::unique_ptr<QFile> log = openLog(logFilePath(1));
    // A local copy: the first poll sends the browser's token, later ones the token of the previous
    // reply, and m_tokenA stays unchanged.
    std::string token = tokenA();
    const ModeNames &n = names(m_mode);
    const QByteArray year = m_taxYearText.toUtf8();
    for (int round = 0; round < 3; ++round) {
        // Tested at the start of a round, so a cancel during the pause sends no further request.
        // After the third pause no round follows, and the step ends through the final report.
        if (m_cancelled)
            return -40;
        // The rounds report 50, 55, 56, then 60, 65, 66, then 70, 75, 76: before the request,
        // after the reply and after the pause. The readers go on from 80.
        const int p = 56 + 10 * round;
        std::string request;
        if (constructTDDDataReadyReq(config(), year.constData(), m_mode, token, request) != 0)
            return finish(1000, -10, -10);
        postProgressMessage(p - 6, 0);
        std::string reply;
        const int r = callTDDWebService(request, reply);
        if (r != 0)
            return finish(1000, r, -r);
        postProgressMessage(p - 1, 0);
        StructTDDSoapResult res;
        parseTDDTokenSoapResponseResult(reply, n.pollReply, "TokenIdentifier", res);
        const int code = int(res.ReturnCode.trimmed().toDouble());
        if (code == 0) {
            token = res.token;
            // A short token is only noted. The wait below sleeps in slices of at most 50 ms, 120
            // ms as 50, 50 and 20, so a cancel is noticed within about one slice.
            if (token.size() <= 6)
                logText(log.get(), "token is short\n");
            // the pause ends early when the user cancels
            for (int waited = 0; waited < m_pollPauseMs && !m_cancelled; waited += 50)
                QThread::msleep(ulong(std::min(50, m_pollPauseMs - waited)));
            postProgressMessage(p, 0);
            continue;
        }
        if (code == 20) {
            // The stored count is reported plus 1000: two people give (99, 1002), an exception
            // gives (99, 1000). The step returns 20 in either case.
            int stored = 0;
            try {
                stored = m_mode == 2 ? parseNOATaxData(log.get(), reply) : parseTDDTaxData(log.get(), reply);
                if (TddProgressSink *dlg = progressDlg())
                    dlg->setRecordCount(stored);
            } catch (const std::exception &) {
                stored = 0;
            }
            return finish(99, stored + 1000, 20);
        }
        return finish(1000, code, code);
    }
    // three "not ready" replies: the download ends without data
    return finish(1000, 0, 0);
}

const TiXmlElement *TddWebService::replyContainer(QFile *log, const std::string &reply, TiXmlDocument &doc,
                                                 const char *response, const char *containerName, int &failure)
{
    // The element handed back lies inside doc, so the caller must keep doc alive while it walks
    // the items. failure is written only when null is returned.
    logText(log, "enter parse data\n");
    logText(log, "db alive\n");
    postProgressMessage(80, 0);
    if (m_parsePauseMs > 0)
        QThread::msleep(ulong(m_parsePauseMs));
    if (!parseXmlText(doc, reply)) {
        failure = -2;
        return nullptr;
    }
    postProgressMessage(81, 0);
    const TiXmlElement *body = getFirstChildElement(doc.RootElement(), "soapenv:Body");
    const TiXmlElement *container = childByLocalName(childByLocalName(body, response), containerName);
    if (!container)
        failure = -5;
    return container;
}

std::map<std::string, CString> TddWebService::sinsByDigest() const
{
    // The reply identifies people by digest, and this map leads back to the S.I.N. The readers
    // lower-case the identifier before the lookup, so a match needs lower-case keys here. The
    // S.I.N. is hashed just as the sink gives it: one written with spaces has another digest. A
    // S.I.N. listed twice makes one entry.
    std::map<std::string, CString> sins;
    for (const std::string &s : sinList())
        sins[SHA256()(s)] = CString(s);
    return sins;
}

int TddWebService::parseTDDTaxData(QFile *log, const std::string &reply)
{
    TiXmlDocument doc;
    int failure = 0;
    const TiXmlElement *container = replyContainer(log, reply, doc, "GetTDDNetfileResponse", "TaxDataDelivery", failure);
    if (!container)
        return failure;
    const std::map<std::string, CString> sins = sinsByDigest();
    const TiXmlElement *item = childByLocalName(childByLocalName(container, "TaxData"), "IndividualIncomeTaxDataItem");
    const std::string name = "IndividualIncomeTaxDataItem";
    size_t pos = 0;
    int walked = 0, stored = 0;
    for (; item; item = item->NextSiblingElement()) {
        ++walked;
        // Cut before any test, even for an item that is then skipped, because pos must move in
        // step with item; otherwise the person after a skipped one would be stored with the
        // skipped one's text.
        const std::string text = cutItem(reply, name, pos);
        postProgressMessage(85, 0);
        auto rec = std::make_unique<TDDTaxDataOnePerson>(m_taxYear);
        const int rc = rec->parseXMLData(item);
        tddLog(log, "parse %d (%d)\n", walked, rc);
        const std::string key = QString::fromStdString(rec->m_identifier).toLower().toStdString();
        const auto it = sins.find(key);
        if (rc != 0 || it == sins.end()) {
            tddLog(log, "skipping %d (%s)\n", walked, rec->m_identifier.c_str());
            continue;
        }
        postProgressMessage(90, 0);
        // A Qt connection belongs to the thread that made it, so the reader opens its own. db is
        // declared after conn and is therefore released first, as removing the connection
        // requires.
        ExtraConnection conn(QStringLiteral("TDD_DB_Connection"), m_dbFile);
        QSqlDatabase db = conn.db();
        if (rec->saveToSqliteDB(&db, log, it->second.toStdString(), text) == 1)
            ++stored;
        tddLog(log, "save %d (%s)\n", walked, qPrintable(NOATaxDataOnePerson::maskedSIN(it->second.toStdString())));
    }
    return stored;
}

int TddWebService::parseNOATaxData(QFile *log, const std::string &reply)
{
    TiXmlDocument doc;
    int failure = 0;
    const TiXmlElement *container = replyContainer(log, reply, doc, "GetNOAResponse", "NoticeOfAssessment", failure);
    if (!container)
        return failure;
    const std::map<std::string, CString> sins = sinsByDigest();
    // the one-item document: the reply with only this person's item inside
    // "NoticeOfAssessmentData"
    const std::string data = "NoticeOfAssessmentData";
    std::string head, tail;
    const size_t d1 = reply.find(data);
    const size_t d2 = reply.rfind(data);
    // The first hit is taken as the opening tag and the last as the closing tag; head runs through
    // the ">" of the one, tail starts at the "<" of the other. With a single hit both stay empty,
    // and the item is stored without its surroundings.
    if (d1 != std::string::npos && d2 != d1) {
        const size_t headEnd = reply.find('>', d1);
        const size_t tailStart = reply.rfind('<', d2);
        if (headEnd != std::string::npos && tailStart != std::string::npos) {
            head = reply.substr(0, headEnd + 1);
            tail = reply.substr(tailStart);
        }
    }
    const CT1AppConfig &cfg = config();
    const TiXmlElement *item = childByLocalName(childByLocalName(container, data.c_str()), "NoticeOfAssessmentItem");
    const std::string name = "NoticeOfAssessmentItem";
    size_t pos = 0;
    int walked = 0, stored = 0;
    for (; item; item = item->NextSiblingElement()) {
        ++walked;
        // One cut for each sibling keeps pos in step with item, as in parseTDDTaxData.
        std::string document = head + cutItem(reply, name, pos) + tail;
        postProgressMessage(85, 0);
        makeFolderExists(cfg.NOAPath);
        NOATaxDataOnePerson rec(QStringLiteral("%1/noa").arg(cfg.ResourcesPath), cfg.NOAPath, m_taxYear);
        // A negative result ends the whole reading, not just this item: later items are not looked
        // at, and people stored before it still count.
        if (rec.parseXMLData(item) < 0) {
            tddLog(log, "SIN not found, return early");
            return stored;
        }
        const std::string key = QString::fromStdString(rec.m_identifier).toLower().toStdString();
        const auto it = sins.find(key);
        if (it == sins.end()) {
            tddLog(log, "skipping %d (%s)", walked, rec.m_identifier.c_str());
            continue;
        }
        postProgressMessage(90, 0);
        // The message reaches the sink before the row is saved, so it does not depend on the save
        // succeeding.
        if (!rec.m_hasT1Notice) {
            if (TddProgressSink *dlg = progressDlg())
                dlg->setMessageForSIN(it->second, NOATaxDataOnePerson::summaryMessage(it->second, rec.m_summary));
        }
        ExtraConnection conn(QStringLiteral("NOA_DB_Connection"), m_dbFile);
        QSqlDatabase db = conn.db();
        if (rec.saveToSqliteDB(&db, log, it->second.toStdString(), document) == 1)
            ++stored;
    }
    return stored;
}

int TddWebService::readTDDDataFile(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return finish(1000, -2, -2);
    const std::string reply = in.readAll().toStdString();
    std::unique_ptr<QFile> log = openLog(logFilePath(0));
    // A saved reply goes through the same readers as a live one, with their progress reports and
    // the pause before parsing.
    const int n = m_mode == 2 ? parseNOATaxData(log.get(), reply) : parseTDDTaxData(log.get(), reply);
    if (n < 0)
        return finish(1000, n, n);
    if (TddProgressSink *dlg = progressDlg())
        dlg->setRecordCount(n);
    // For three stored people the sink gets (99, 1003) and the caller gets 3.
    return finish(99, n + 1000, n);
}
