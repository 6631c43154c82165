/*
 * Talks to the document service over HTTPS and turns its replies into codes or texts for the
 * caller. There are two ways to prove the account: login() trades e-mail and password for a token,
 * which signatureStatus and fetchClientLetter take as an argument and send as Bearer, while
 * submitDocDelivery and sendFilingRecord send credential() and need no log-in first. These last
 * two also sign their request with formDocServiceMsg1. The settings are fixed at construction, and
 * m_lastError is written by fetchClientLetter alone.
 */
#include "QuillonClient.h"

#include "CT1AppConfig.h"
#include "FormTables.h"
#include "JsonUtil.h"
#include "QWebClient.h"
#include "SHA256.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

QuillonClient::Settings QuillonClient::settingsFrom(const CT1AppConfig &config)
{
    Settings s;
    s.server = config.QuillonServer;
    s.email = config.QuillonEmail;
    s.password = config.QuillonPswd;
    s.msgKey = config.QuillonMsgKey;
    s.filingReport = config.FilingReport;
    return s;
}

// For a "DOCDELI" request with the form word "T1GEN" the hashed text is
// "T1VN2024DOCDELIT1VN2024_T1GEN", then the S.I.N. and the key. Callers pass the same S.I.N. text
// that they send as licdata, full in submitDocDelivery and masked in sendFilingRecord; keep the
// two alike when changing either.
QString QuillonClient::formDocServiceMsg1(const char *func, const CString &formWord, const CString &sin,
                                          const CString &key)
{
    const QString text = QString::fromLatin1(kSoftware) + QString::fromUtf8(func) + QString::fromLatin1(kSoftware)
                         + QLatin1Char('_') + formWord + sin + key;
    return QString::fromStdString(SHA256()(text));
}

// "123456789" becomes "1*****789": the first character, five stars, and the text from the seventh
// character on.
CString QuillonClient::maskSin(const CString &sin)
{
    if (sin.isEmpty())
        return sin;
    // A text shorter than six characters loses everything after its first.
    return sin.left(1) + QStringLiteral("*****") + sin.mid(6);
}

CString QuillonClient::deliveryFormWord(int formType)
{
    return formType == 101 ? "T1135" : formType == 177 ? "T1134" : "T1GEN";
}

CString QuillonClient::filingFormWord(int formType)
{
    if (formType == 1)
        return "T1";
    if (formType == 181) // the pre-authorised-debit agreement
        return "T183PAD";
    if (formType == 117)
        return "T1013";
    // A type without a name gives an empty word, so no CString is built from a null pointer.
    const char *name = getFormName(formType);
    return name ? CString(name) : CString();
}

QString QuillonClient::url(const QString &path) const
{
    return QStringLiteral("https://") + m_settings.server + path;
}

QByteArray QuillonClient::credential() const
{
    // The whole UTF-8 text, whatever its length.
    return QWebClient::basicCredential(m_settings.email, m_settings.password);
}

// The token is assigned only on success; after 112 or 99 the caller's text is unchanged. Code 112
// comes back before any request is made.
int QuillonClient::login(QString &token)
{
    if (!ready())
        return 112;
    QWebClient web(url(QStringLiteral("/api/user/login")));
    web.addQueryItem(QStringLiteral("email"), m_settings.email);
    web.addQueryItem(QStringLiteral("password"), m_settings.password);
    QString reply;
    if (!web.post(reply))
        return 99;
    JsonUtil json;
    json.parseString(reply);
    QString value;
    if (json.getStrParam(QStringLiteral("access_token"), value) != 0 || value.isEmpty())
        return 99;
    token = value;
    return 0;
}

QString QuillonClient::submitDocDelivery(int formType, const QString &receiverEmail, const CString &sin,
                                         const CString &firstName, const QString &pdfPath)
{
    const CString form = deliveryFormWord(formType);
    const QString password = sin.right(4);
    QWebClient web(url(QStringLiteral("/api/signature-requests")), pdfPath, QFileInfo(pdfPath).fileName(),
                   QStringLiteral("document_file"));
    web.addQueryItem(QStringLiteral("email"), receiverEmail);
    web.addQueryItem(QStringLiteral("password"), password);
    web.addQueryItem(QStringLiteral("licdata"), sin);
    web.addQueryItem(QStringLiteral("expires_in_days"), QStringLiteral("30"));
    web.addQueryItem(QStringLiteral("sw"), QString::fromLatin1(kSoftware));
    web.addQueryItem(QStringLiteral("func"), QStringLiteral("DOCDELI"));
    web.addQueryItem(QStringLiteral("form"), form);
    web.addQueryItem(QStringLiteral("sender_note"),
                     QStringLiteral("This is for %1 (tax year %2), default password is last 4 digits of SIN")
                         .arg(firstName, QStringLiteral("2024")));
    web.addQueryItem(QStringLiteral("msg1"), formDocServiceMsg1("DOCDELI", form, sin, m_settings.msgKey));
    web.addQueryItem(QStringLiteral("login_type"), QStringLiteral("corvella"));
    QString reply;
    if (!web.post(reply, QString::fromLatin1(credential())))
        return networkFailText();
    JsonUtil json;
    json.parseString(reply);
    QString message;
    json.getStrParam(QStringLiteral("message"), message);
    // The service's own message is shown as it came. A reply without one is shown whole after the
    // invalid-result text, so the user has something to report.
    if (message.isEmpty())
        message = invalidResultText() + reply;
    return message;
}

int QuillonClient::sendFilingRecord(int formType, bool accepted, const QString &confirmation,
                                    const QString &message, const CString &sin, const CString &fullName,
                                    const CString &phone)
{
    // This test comes before the one for an account, so a user who has turned the report off gets
    // 0 even with no account set up.
    if (!m_settings.filingReport)
        return 0;
    if (!ready())
        return -1;
    const CString form = filingFormWord(formType);
    // Masked once and used for both licdata and the digest, so the two agree and the full S.I.N.
    // is in neither.
    const CString masked = maskSin(sin);
    QWebClient web(url(QStringLiteral("/api/filing")));
    web.addQueryItem(QStringLiteral("licdata"), masked);
    web.addQueryItem(QStringLiteral("sw"), QString::fromLatin1(kSoftware));
    web.addQueryItem(QStringLiteral("func"), QStringLiteral("FLNGRCD"));
    web.addQueryItem(QStringLiteral("form"), form);
    web.addQueryItem(QStringLiteral("msg1"), formDocServiceMsg1("FLNGRCD", form, masked, m_settings.msgKey));
    web.addQueryItem(QStringLiteral("taxpayer_name"), fullName);
    web.addQueryItem(QStringLiteral("taxpayer_phone"), phone);
    web.addQueryItem(QStringLiteral("login_type"), QStringLiteral("corvella"));
    web.addQueryItem(QStringLiteral("filed_at"), QString());
    web.addQueryItem(QStringLiteral("tax_year_end"), QStringLiteral("2024/12/31"));
    web.addQueryItem(QStringLiteral("status"), accepted ? QStringLiteral("30100") : QStringLiteral("30110"));
    web.addQueryItem(QStringLiteral("confirmation_code"), confirmation);
    web.addQueryItem(QStringLiteral("filing_message"), message);
    QString reply;
    if (!web.post(reply, QString::fromLatin1(credential())))
        return -100;
    // The reply's words are not read, only its length counts: 200 characters still return 0 and
    // 201 return -99.
    if (reply.size() > 200)
        return -99;
    return 0;
}

bool QuillonClient::isRequestId(const QString &id)
{
    if (id.isEmpty())
        return false;
    // The range is compared directly because QChar::isDigit() would also accept the digits of
    // other scripts.
    for (QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The message grows as the reply is read, and each early return leaves it ready to show. A
// completed request may still have no usable time, so check signedAt.isValid() as well as
// completed before storing the time.
QuillonClient::SignatureStatus QuillonClient::signatureStatus(const QString &token, const QString &requestId)
{
    SignatureStatus out;
    // The ID goes into the request's path: anything but digits could change
    // which request is made.
    if (!isRequestId(requestId)) {
        out.message = QStringLiteral("The E-Signature request ID stored in the return is not valid.");
        return out;
    }
    out.message = QStringLiteral("Status: ");
    QWebClient web(url(QStringLiteral("/api/signature-requests/%1").arg(requestId)));
    QString reply;
    if (!web.post(reply, token, QStringLiteral("Bearer"))) {
        out.message = networkFailText();
        return out;
    }
    JsonUtil json;
    json.parseString(reply);
    QString id;
    if (json.getStrParam(QStringLiteral("sr_id"), id) != 0) {
        out.message = invalidResultText() + reply;
        return out;
    }
    QString status;
    const bool hasStatus = json.getStrParam(QStringLiteral("status"), status) == 0;
    out.message += status;
    if (!hasStatus || status != QLatin1String("completed")) {
        out.message += QStringLiteral(" Signature time is not available.");
        return out;
    }
    out.completed = true;
    QString when;
    if (json.getStrParam(QStringLiteral("completed_at_utc"), when) != 0) {
        out.message += QStringLiteral(" No signed time is returned.");
        return out;
    }
    out.message += QStringLiteral(" Signed time: %1").arg(when);
    QDateTime utc = QDateTime::fromString(when.trimmed(), Qt::ISODate);
    // Qt reads a text with neither "Z" nor an offset as local time. setTimeSpec changes the label
    // and keeps the clock reading, so 15:00 becomes 15:00 UTC, and toLocalTime() below then gives
    // 11:00 on a machine four hours behind UTC.
    if (utc.isValid() && utc.timeSpec() == Qt::LocalTime)
        utc.setTimeSpec(Qt::UTC); // a time without an offset is UTC
    if (utc.isValid())
        out.signedAt = utc.toLocalTime();
    else
        out.message += QStringLiteral(" The signed time cannot be read; nothing is stored.");
    return out;
}

// The service's address is built through url() so that both sides are parsed alike. port(443)
// fills in the default, so an address with ":443" equals one with no port, while ":8443" matches
// only if the server setting names that port too. The path is not compared.
bool QuillonClient::isServiceUrl(const QString &address) const
{
    const QUrl u(address, QUrl::StrictMode);
    const QUrl service(url(QString()), QUrl::StrictMode);
    return u.isValid() && service.isValid() && u.scheme() == QLatin1String("https") && u.userInfo().isEmpty()
           && !u.host().isEmpty() && u.host() == service.host() && u.port(443) == service.port(443);
}

namespace {
bool isPdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-");
}

bool isXml(const QByteArray &bytes)
{
    // The whole document is read because an error may come as late as the last closing tag; a file
    // cut short in the middle therefore fails.
    QXmlStreamReader xml(bytes);
    bool element = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            element = true;
    return element && !xml.hasError();
}

// A file that cannot be opened gives empty bytes, which isPdf and isXml both refuse.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes bytes to a temporary file beside path and renames it into place.
bool install(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile f(path);
    // The tests run in this order and stop at the first failure. Without a successful commit()
    // QSaveFile drops its temporary file, and whatever stood at path before stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        error = QStringLiteral("Cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}
} // namespace

int QuillonClient::fetchClientLetter(const QString &token, const QString &pdfFolder, const QString &xmlFolder,
                                     int deployedVersion, int &offeredVersion)
{
    m_lastError.clear();
    QWebClient web(url(QStringLiteral("/api/templates/latest")));
    web.addQueryItem(QStringLiteral("software_name"), QStringLiteral("T1VN"));
    web.addQueryItem(QStringLiteral("software_version"), QStringLiteral("2024"));
    web.addQueryItem(QStringLiteral("type"), QStringLiteral("client_letter"));
    web.addQueryItem(QStringLiteral("version_info_only"), QStringLiteral("0"));
    QString reply;
    if (!web.post(reply, token, QStringLiteral("Bearer"))) {
        m_lastError = web.errorText();
        return 106;
    }
    JsonUtil json;
    if (json.parseString(reply) != 0 || !json.getBoolParam(QStringLiteral("success"))) {
        m_lastError = invalidResultText() + reply;
        return 111;
    }
    const QJsonArray data = json.getSubArray(QStringLiteral("data"));
    // No template on offer is a normal answer; offeredVersion is left as the caller set it.
    if (data.isEmpty())
        return 0;
    const QJsonObject record = data.first().toObject();
    // Set before anything is decided, so it also holds the service's number after a later 0, 106
    // or 111. Record it as deployed only after 100.
    offeredVersion = record.value(QStringLiteral("template_version")).toInt(0);
    const QString pdfTarget = pdfFolder + QDir::separator() + clientLetterPdfName();
    const QString xmlTarget = xmlFolder + QDir::separator() + clientLetterXmlName();
    // With version 3 deployed and 3 offered nothing is fetched, unless the PDF has gone from its
    // folder; then the same version is deployed again. The XML file is not looked for here.
    if (deployedVersion >= offeredVersion && QFileInfo::exists(pdfTarget))
        return 0;
    qInfo().noquote() << "tempVer:" << offeredVersion;

    const QString pdfUrl = record.value(QStringLiteral("template_pdf_url")).toString();
    const QString xmlUrl = record.value(QStringLiteral("template_xml_url")).toString();
    // Both addresses are tested before the first download, so a bad XML address stops the PDF from
    // being fetched too.
    for (const QString &u : {pdfUrl, xmlUrl})
        if (!isServiceUrl(u)) {
            m_lastError = QStringLiteral("A template address is not on the service's https host: %1").arg(u);
            return 111;
        }
    // Both files are fetched and checked before either replaces what the
    // engine uses.
    QTemporaryDir work;
    if (!work.isValid()) {
        m_lastError = work.errorString();
        return 106;
    }
    const QString pdfTemp = work.filePath(QStringLiteral("template.pdf"));
    const QString xmlTemp = work.filePath(QStringLiteral("template.xml"));
    QWebClient download(pdfUrl);
    if (!download.getDownloadFile(pdfUrl, pdfTemp) || !download.getDownloadFile(xmlUrl, xmlTemp)) {
        m_lastError = download.errorText();
        return 106;
    }
    // The bytes are held in memory from here on: what was checked is exactly what gets installed,
    // and the temporary folder is removed when the function returns.
    const QByteArray pdf = readAll(pdfTemp);
    const QByteArray xml = readAll(xmlTemp);
    if (!isPdf(pdf)) {
        m_lastError = QStringLiteral("The template's PDF file is not a PDF.");
        return 111;
    }
    if (!isXml(xml)) {
        m_lastError = QStringLiteral("The template's XML file does not parse.");
        return 111;
    }
    // The XML is not touched when the PDF cannot be written. install() puts the reason straight
    // into m_lastError.
    if (!install(pdfTarget, pdf, m_lastError) || !install(xmlTarget, xml, m_lastError))
        return 106;
    return 100;
}
