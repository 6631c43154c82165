/*
 * Carries out one filing operation per call: open the result file, have CraFilingEnvelopes build
 * the request, log it, post it, and let CraFilingReplies read the answer into the caller's record.
 * A step that fails ends the operation with its own code, except that a failed T1013 or PAD post
 * still passes through the closing log lines. Hosts, log switches and run folder come from
 * m_settings, copied when the client is built. The result file is optional: put() drops text while
 * it is closed, so an operation runs the same without it. NetfileSOAP_request1 sets the terms
 * dialog on top of the bare terms request.
 */
#include "CraFilingClient.h"

#include "AppServices.h"
#include "CAppCore.h"
#include "CT1AppConfig.h"
#include "CraFilingEnvelopes.h"
#include "CraFilingReplies.h"
#include "DateUtil.h"
#include "DlgFilingTerm.h"
#include "MyWaitCursor.h"
#include "QWebClient.h"
#include "SoapFilingResult.h"
#include "StructT1013SoapResult.h"
#include "StructT1135SoapResult.h"
#include "TabWndApp.h"

#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <stdexcept>

namespace {
// Empty until setDefaultRunFolder is called. Settings with an empty run folder give empty log
// paths, and the operations then run without a result file.
QString s_defaultRunFolder;

const char *const kSoapContentType = "text/xml; charset=UTF-8";

// Writes to the result file while it is open; a file that could not be
// opened (or was closed) takes nothing.
void put(QFile &file, const QString &text)
{
    if (file.isOpen())
        file.write(text.toUtf8());
}

// Writes the bytes as they are, with no trip through QString, so a logged reply keeps the encoding
// it arrived in.
void put(QFile &file, const std::string &text)
{
    if (file.isOpen())
        file.write(text.data(), qint64(text.size()));
}

// The request's part of a T1 filing's result file: the request itself (its
// secrets masked) when logging in full, after which the file closes unless
// the full log is on; otherwise the server and the time only.
void logT1Request(QFile &file, bool logRequest, bool fullLog, const std::string &request, const QString &server,
                  const CString &now)
{
    if (!file.isOpen())
        return;
    if (logRequest) {
        put(file, CraFilingClient::maskedForLog(request));
        // Closing here silences the rest of the operation: later put() calls find the file closed,
        // and the T1 operations then hand the parser a null log.
        if (!fullLog)
            file.close();
    } else {
        put(file, server + QStringLiteral("\n") + now + QStringLiteral("\n"));
    }
}
} // namespace

// Copies the values, so a client keeps the hosts and switches it was built with even if the
// configuration changes afterwards.
CraFilingClient::Settings CraFilingClient::Settings::fromConfig(const CT1AppConfig &config, const QString &runFolder)
{
    Settings s;
    s.netfileServer = config.NETFILESERVER;
    s.eolServer = config.EOLSERVER;
    s.t1013Server = config.T1013SERVER;
    s.modeDebug = config.MODEDEBUG;
    s.fullLog = config.FullLog;
    s.runFolder = runFolder;
    return s;
}

CraFilingClient::Settings CraFilingClient::Settings::current()
{
    if (TabWndApp *app = TabWndApp::getMainApp())
        return fromConfig(app->getConfig(), app->getRunFolder());
    if (const CT1AppConfig *config = AppServices::config())
        return fromConfig(*config, s_defaultRunFolder);
    // With no configuration at hand the hosts stay empty and both log switches stay off; just the
    // run folder is known.
    Settings s;
    s.runFolder = s_defaultRunFolder;
    return s;
}

QString CraFilingClient::Settings::resultFilePath() const
{
    // The second argument tells the two log files apart: 1 here, 0 for the success log. An empty
    // path makes openResultFile return false.
    return runFolder.isEmpty() ? QString() : QString(CAppCore::filingLogFilePath(runFolder, 1, modeDebug));
}

QString CraFilingClient::Settings::successLogPath() const
{
    return runFolder.isEmpty() ? QString() : QString(CAppCore::filingLogFilePath(runFolder, 0, modeDebug));
}

void CraFilingClient::setDefaultRunFolder(const QString &folder)
{
    s_defaultRunFolder = folder;
}

QString CraFilingClient::defaultRunFolder()
{
    return s_defaultRunFolder;
}

QString CraFilingClient::url(const QString &host, const char *path)
{
    // The three-argument arg() fills the places in one pass, so a percent sign followed by a digit
    // inside the host is not taken for another place.
    return QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), host, QString::fromLatin1(path));
}

QString CraFilingClient::maskedForLog(const QString &request)
{
    // Group 1 is the whole start tag with any attributes, group 2 the element name with its
    // optional prefix, group 3 the end tag, which must repeat group 2 exactly. The name must be
    // followed by '>' or white space, so longer names that merely begin with Password are left
    // alone. <a:Password>abc</a:Password> becomes <a:Password>********</a:Password>; the fixed
    // eight asterisks do not show the length of the content. A new secret element has to be added
    // to this list before its request is logged.
    static const QRegularExpression secret(QStringLiteral(
        "(<((?:[A-Za-z0-9_.-]+:)?(?:PasswordID|Password|PasswordIdentifier|NetfileAccessCode))(?:\\s[^>]*)?>)"
        "[^<]*(</\\2>)"));
    QString out = request;
    out.replace(secret, QStringLiteral("\\1********\\3"));
    return out;
}

std::string CraFilingClient::maskedForLog(const std::string &request)
{
    // Goes through the QString overload so that both forms share one pattern.
    return maskedForLog(QString::fromStdString(request)).toStdString();
}

// On false the file stays closed, which the callers don't treat as an error: put() checks isOpen()
// each time.
bool CraFilingClient::openResultFile(QFile &file, bool append)
{
    const QString path = m_settings.resultFilePath();
    if (path.isEmpty())
        return false;
    file.setFileName(path);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!file.open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate), ownerOnly))
        return false;
    // The permissions given to open() apply only when it creates the file; this call narrows a
    // file that was already there.
    file.setPermissions(ownerOnly);
    return true;
}

bool CraFilingClient::post(const QString &host, const char *path, const QString &request, std::string &reply)
{
    // The client goes before the reply is read.
    std::unique_ptr<QWebClient> web = std::make_unique<QWebClient>(url(host, path), false);
    const int rc = web->postSoapXML(request, kSoapContentType, nullptr, nullptr, reply);
    // Only the low byte of the client's code decides: 0x100 counts as no reply, 0x101 as a reply.
    return (rc & 0xff) != 0;
}

int CraFilingClient::NetfileSOAP_request1(int &agreement, bool refile, QWidget *parent)
{
    SoapFilingResult result(SoapFilingResult::KindTerms);
    int rc;
    {
        // The inner block ends the wait cursor before the information box or the dialog opens,
        // since both wait for the user.
        MyWaitCursor wait;
        rc = NetfileSOAP_request1_internal(&result, refile);
    }
    if (rc != 0) {
        TabWndApp::gAppInformation(QStringLiteral("Msg: %1; Code: %2.").arg(result.m_strCodes, QString::number(rc)),
                                   nullptr);
        return rc;
    }
    DlgFilingTerm dlg(refile ? 1 : 0, parent);
    // After a successful request m_strCodes holds no error text but the address of the terms link,
    // and m_strConfirmation its caption, as parseNetfileTermSoapResponseResult left them. For a
    // refile the fixed page takes the place of the address from the reply.
    dlg.setMsg(result.m_strMessage, refile ? QString::fromLatin1(kRefileTermsPage) : QString(result.m_strCodes),
               result.m_strConfirmation, kTermsResource);
    if (dlg.exec() == QDialog::Accepted) {
        agreement = 1;
        return 0;
    }
    agreement = 2;
    return 10;
}

int CraFilingClient::NetfileSOAP_request1_internal(SoapFilingResult *result, bool refile)
{
    const CString now = GetCurTime(0);
    QFile file;
    // Appends, while the other operations start the file afresh, so what was written earlier stays
    // above this time stamp.
    if (openResultFile(file, true))
        put(file, QStringLiteral("\n\n") + now + QStringLiteral(" \n"));
    int rc = 0;
    try {
        std::string request;
        if (CraFilingEnvelopes::GetTermsRequest(refile, request) != 0) {
            result->m_strCodes += " cannot assemble request of Netfile Term and Agreement.\n";
            put(file, result->m_strCodes);
            return -9;
        }
        put(file, m_settings.netfileServer + QStringLiteral("\n"));
        std::string reply;
        if (!post(m_settings.netfileServer, kNetfilePath, QString::fromStdString(request), reply)) {
            result->m_strCodes += " read Netfile Term failed or network interruption.\n";
            put(file, result->m_strCodes);
            rc = -50;
        } else {
            if (m_settings.modeDebug)
                put(file, reply);
            if (CraFilingReplies::parseNetfileTermSoapResponseResult(reply, result) != 0) {
                // The parser has already put its own short error into m_strCodes. This text goes
                // behind it, and the information box of NetfileSOAP_request1 shows both.
                result->m_strCodes += " parses Netfile Term failed.\n";
                put(file, result->m_strCodes);
                rc = 51;
            }
        }
    } catch (...) {
        put(file, QString::fromLatin1(kFirewallText));
        rc = -99;
    }
    return rc;
}

// When the request cannot be built or posted, result is left as it came, so the caller must look
// at the return code before the record. A return of 0 means an answer was read, not that the
// return was accepted; that is in m_bAccepted.
int CraFilingClient::EOLSOAP_request(FilingParamMap &params, const std::string &xml, SoapFilingResult *result)
{
    const CString now = GetCurTime(0);
    QFile file;
    openResultFile(file, false);
    // Has to be set before the envelope is built, because the template parts are filled from
    // params. The entry stays in the caller's map.
    params["origip"] = "0.0.0.0";
    int rc = 0;
    try {
        std::string request;
        if (CraFilingEnvelopes::GetEfileRequest(true, params, xml, request) != 0) {
            put(file, QStringLiteral("Efile request creation failed.\n"));
            return 104;
        }
        // Either switch logs the masked request here. With modeDebug alone the file closes right
        // after it, so the reply and the outcome are written only under fullLog.
        logT1Request(file, m_settings.modeDebug || m_settings.fullLog, m_settings.fullLog, request,
                     m_settings.eolServer, now);
        std::string reply;
        if (!post(m_settings.eolServer, kEfilePath, QString::fromStdString(request), reply)) {
            put(file, QStringLiteral("EFile web service failed.\n"));
            return 106;
        }
        if (m_settings.modeDebug || m_settings.fullLog)
            put(file, reply + ".\n\n");
        // A closed file is passed as null because the parser's log helper tests the pointer, not
        // whether the device is open.
        rc = CraFilingReplies::parseEOLSoapResponseResult(file.isOpen() ? &file : nullptr, reply,
                                                         SoapFilingResult::KindT1Return, result);
    } catch (...) {
        put(file, QString::fromLatin1(kFirewallText));
        rc = 200;
    }
    return rc;
}

// Unlike the EFILE operation, this one also leaves a text in result->m_strCodes when building or
// posting fails or an exception ends it.
int CraFilingClient::NetfileSOAP_request2(FilingParamMap &params, const std::string &xml, SoapFilingResult *result)
{
    const CString now = GetCurTime(0);
    QFile file;
    openResultFile(file, false);
    params["origip"] = "0.0.0.0";
    int rc = 0;
    try {
        std::string request;
        if (CraFilingEnvelopes::GetNetfileRequest(true, params, xml, request) != 0) {
            result->m_strCodes += " cannot assemble Netfile request.\n";
            put(file, result->m_strCodes);
            return -10;
        }
        // Only modeDebug logs the request here. With fullLog alone the server and time are written
        // and the file stays open, so the parser's message still follows.
        logT1Request(file, m_settings.modeDebug, m_settings.fullLog, request, m_settings.netfileServer, now);
        std::string reply;
        if (!post(m_settings.netfileServer, kNetfilePath, QString::fromStdString(request), reply)) {
            result->m_strCodes += " Online filing failed.\n";
            put(file, "\n" + reply + "\n");
            return -20;
        }
        if (m_settings.modeDebug)
            put(file, "\n" + reply + "\n");
        rc = CraFilingReplies::parseNetfileSoapResponseResult(file.isOpen() ? &file : nullptr,
                                                             SoapFilingResult::KindT1Return, reply, result);
    } catch (...) {
        result->m_strCodes += " Exception occurred.\n";
        put(file, result->m_strCodes);
        rc = -99;
    }
    return rc;
}

// Uses the NETFILE envelope and host with the T1135 payload and its own path. The file stays open
// to the end whatever the switches, so the reply is logged in either mode.
int CraFilingClient::T1135SOAP_request(FilingParamMap &params, const std::string &xml, StructT1135SoapResult *result)
{
    const CString now = GetCurTime(0);
    QFile file;
    openResultFile(file, false);
    params["origip"] = "0.0.0.0";
    int rc = 0;
    try {
        std::string request;
        if (CraFilingEnvelopes::GetNetfileRequest(false, params, xml, request) != 0) {
            put(file, QStringLiteral("T1135 request creation failed.\n"));
            return -1;
        }
        if (m_settings.modeDebug)
            put(file, maskedForLog(request));
        else
            put(file, now + QStringLiteral("\n"));
        std::string reply;
        if (!post(m_settings.netfileServer, kT1135Path, QString::fromStdString(request), reply)) {
            put(file, QStringLiteral("T1135 web service failed.\n"));
            return -10;
        }
        put(file, "\n" + reply + "\n");
        SoapFilingResult parsed(SoapFilingResult::KindT1135);
        rc = CraFilingReplies::parseNetfileSoapResponseResult(file.isOpen() ? &file : nullptr,
                                                             SoapFilingResult::KindT1135, reply, &parsed);
        // A refused statement also gives 0: m_iAccepted is then 0, the codes and message are
        // copied, and m_strConfirmation keeps its former value. With another code the caller's
        // record is not touched.
        if (rc == 0) {
            result->m_iAccepted = parsed.m_bAccepted ? 1 : 0;
            if (parsed.m_bAccepted)
                result->m_strConfirmation = parsed.m_strConfirmation;
            result->m_strCodes = parsed.m_strCodes;
            result->m_strMessage = parsed.m_strMessage;
        }
    } catch (...) {
        put(file, QString::fromLatin1(kFirewallText));
        rc = -99;
    }
    return rc;
}

// The return code tells whether a reply was obtained and parsed. What the CRA answered, including
// a SOAP fault, is found in result, since the codes of the two parsers are not used and a parsed
// reply returns 0.
int CraFilingClient::T1013orT183PadSOAP_request(bool isT1013, FilingParamMap &params, const CString &payload,
                                                StructT1013SoapResult *result)
{
    const CString now = GetCurTime(0);
    QFile file;
    openResultFile(file, false);
    int rc = 0;
    try {
        CString request;
        if (CraFilingEnvelopes::GetT1013OrT183PadRequest(isT1013, params, payload, request) != 0) {
            put(file, QStringLiteral("\n\n") + now + QStringLiteral("\n") + QStringLiteral("request creation failed.\n"));
            result->m_strResponse = "request creation failed.";
            return -1;
        }
        if (m_settings.modeDebug)
            put(file, maskedForLog(request));
        else
            put(file, QStringLiteral("\n\n") + now + QStringLiteral("\n"));
        std::string reply;
        if (!post(m_settings.t1013Server, isT1013 ? kT1013Path : kPadPath, request, reply)) {
            put(file, QStringLiteral("T1013 web service failed.\n"));
            result->m_strResponse = "web service failed.";
            // No return here: rc skips the parsing below, while the reply text and m_strResponse
            // still reach the log before the file closes.
            rc = -10;
        }
        put(file, reply + "\n\n");
        if (rc == 0) {
            const size_t start = reply.find("<?xml");
            // A reply without an XML declaration goes to the catch block below and ends as -99,
            // not as the -100 of a failed parse.
            if (start == std::string::npos)
                throw std::runtime_error("no XML in the reply");
            const size_t endPos = reply.find("</soapenv:Envelope>");
            // 19 is the length of the envelope's end tag, so the cut includes it: with the
            // declaration at 100 and the end tag at 500, 419 characters are taken. Text before the
            // declaration or after the envelope does not reach the XML parser.
            const long long length =
                (endPos == std::string::npos ? -1LL : (long long)endPos) - (long long)start + 19;
            const std::string cut = length < 0 ? reply.substr(start) : reply.substr(start, size_t(length));
            put(file, "xml=>\n" + cut);
            TiXmlDocument doc;
            if (!parseXmlText(doc, cut)) {
                put(file, QStringLiteral("cannot parse returned response.\n"));
                file.close();
                result->m_strResponse = "response parse failed.";
                return -100;
            }
            if (isT1013)
                CraFilingReplies::parseT1013SoapResponseResult(nullptr, nullptr, doc.FirstChildElement(), result);
            else
                CraFilingReplies::parseT183PADSoapResponseResult(nullptr, nullptr, doc.FirstChildElement(), result);
        }
        put(file, result->m_strResponse + QStringLiteral("\n\n"));
        file.close();
    } catch (...) {
        put(file, QStringLiteral("Please try again, make sure Corvella is allowed by firewall to use Internet.\n"));
        file.close();
        result->m_strResponse = "web service exception failed.";
        rc = -99;
    }
    return rc;
}
