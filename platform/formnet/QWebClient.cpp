#include "QWebClient.h"
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <atomic>

namespace {
using HeaderList = QList<QPair<QByteArray, QByteArray>>;

std::atomic<bool> g_testMode{false};
std::atomic<qint64> g_defaultMaxReply{QWebClient::kDefaultMaxReplyBytes};

bool hasLineBreak(const QByteArray &b)
{
    return b.contains('\r') || b.contains('\n') || b.contains('\0');
}

// A name or file name inside a multipart Content-Disposition header: quotes
// and line breaks are percent-encoded so that no text of the caller can end
// the header or start another one.
QByteArray dispositionText(const QString &s)
{
    QByteArray b = s.toUtf8();
    b.replace('%', "%25");
    b.replace('"', "%22");
    b.replace('\r', "%0D");
    b.replace('\n', "%0A");
    b.replace('\0', "");
    return b;
}

// The system CAs plus the test CA named by the environment, or nothing when no
// test CA is named (the default configuration then stays as it is). Reading the
// system store is slow, so the list is kept while the variable is unchanged.
QList<QSslCertificate> trustedWithTestCa()
{
    static QMutex lock;
    static QByteArray cachedFile;
    static QList<QSslCertificate> cached;
    // A production run never takes a CA from its environment.
    if (!g_testMode.load())
        return {};
    const QByteArray caFile = qgetenv(QWebClient::testCaVariable());
    if (caFile.isEmpty())
        return {};
    QMutexLocker l(&lock);
    if (caFile != cachedFile) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(
            QString::fromLocal8Bit(caFile), QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        if (extra.isEmpty())
            qWarning("QWebClient: no certificate could be read from %s", caFile.constData());
        cached = extra.isEmpty() ? QList<QSslCertificate>() : QSslConfiguration::systemCaCertificates() + extra;
        cachedFile = caFile;
    }
    return cached;
}

QByteArray formBody(const QList<QPair<QString, QString>> &items)
{
    QByteArray out;
    for (const auto &it : items) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(it.first);
        out += '=';
        out += QUrl::toPercentEncoding(it.second);
    }
    return out;
}
}

QWebClient::QWebClient(const QString &url, bool /*flag*/)
    : m_url(url, QUrl::StrictMode), m_maxReplyBytes(defaultMaxReplyBytes())
{
}

QWebClient::QWebClient(const QString &url, const QString &filePath, const QString &fileName,
                       const QString &fieldName)
    : m_url(url, QUrl::StrictMode), m_filePath(filePath), m_fileName(fileName), m_fieldName(fieldName),
      m_multipart(true), m_maxReplyBytes(defaultMaxReplyBytes())
{
}

void QWebClient::setMaxReplyBytes(qint64 bytes)
{
    if (bytes > 0)
        m_maxReplyBytes = bytes;
}

void QWebClient::setDefaultMaxReplyBytes(qint64 bytes)
{
    if (bytes > 0)
        g_defaultMaxReply.store(bytes);
}

qint64 QWebClient::defaultMaxReplyBytes()
{
    return g_defaultMaxReply.load();
}

void QWebClient::setTestMode(bool on)
{
    g_testMode.store(on);
}

bool QWebClient::testMode()
{
    return g_testMode.load();
}

QWebClient::~QWebClient()
{
    if (m_manager && m_managerThread != QThread::currentThread())
        m_manager.release()->deleteLater();
}

void QWebClient::addQueryItem(const QString &name, const QString &value)
{
    m_items.append({name, value});
}

void QWebClient::setTimeout(int ms)
{
    m_timeoutMs = ms > 0 ? ms : 60000;
}

QByteArray QWebClient::basicCredential(const QString &user, const QString &password)
{
    return (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

void QWebClient::reset()
{
    m_status = 0;
    m_body.clear();
    m_error.clear();
    m_timedOut = false;
}

QNetworkAccessManager *QWebClient::manager()
{
    if (!m_manager) {
        m_manager = std::make_unique<QNetworkAccessManager>();
        m_managerThread = QThread::currentThread();
    }
    return m_managerThread == QThread::currentThread() ? m_manager.get() : nullptr;
}

bool QWebClient::addHeaderLine(const char *line, HeaderList &headers)
{
    if (!line || !*line)
        return true;
    const QByteArray text(line);
    const int colon = text.indexOf(':');
    const QByteArray name = colon > 0 ? text.left(colon).trimmed() : QByteArray();
    const QByteArray value = colon > 0 ? text.mid(colon + 1).trimmed() : QByteArray();
    if (name.isEmpty() || name.contains(' ') || hasLineBreak(text)) {
        m_error = QStringLiteral("Refused a malformed request header.");
        return false;
    }
    headers.append({name, value});
    return true;
}

bool QWebClient::prepare(const QUrl &url, QNetworkRequest &req, const HeaderList &headers)
{
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty()) {
        m_error = QStringLiteral("Not an https address: %1").arg(url.toString());
        return false;
    }
    for (const auto &h : headers) {
        if (h.first.isEmpty() || hasLineBreak(h.first) || hasLineBreak(h.second)) {
            m_error = QStringLiteral("Refused a malformed request header.");
            return false;
        }
    }

    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QList<QSslCertificate> cas = trustedWithTestCa();
    if (!cas.isEmpty())
        conf.setCaCertificates(cas);

    req = QNetworkRequest(url);
    req.setSslConfiguration(conf);
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Corvella/2024"));
    for (const auto &h : headers)
        req.setRawHeader(h.first, h.second);
    return true;
}

bool QWebClient::run(const QUrl &url, Body kind, const QByteArray &contentType, const QByteArray &raw,
                     const HeaderList &headers, const QString &downloadPath)
{
    QNetworkRequest req;
    if (!prepare(url, req, headers))
        return false;
    QNetworkAccessManager *nam = manager();
    if (!nam) {
        m_error = QStringLiteral("The web client was used from a second thread.");
        return false;
    }

    std::unique_ptr<QHttpMultiPart> multi;
    std::unique_ptr<QSaveFile> out;
    QNetworkReply *reply = nullptr;

    if (kind == Body::Download) {
        // A download follows a redirect only to its own host over https
        // (checked below for each redirect).
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        out = std::make_unique<QSaveFile>(downloadPath);
        if (!out->open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("Cannot write %1: %2").arg(downloadPath, out->errorString());
            return false;
        }
        reply = nam->get(req);
    } else {
        // Fields and credentials go to the address asked for and no other host.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        if (kind == Body::Raw) {
            req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
            reply = nam->post(req, raw);
        } else if (m_multipart) {
            multi = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
            for (const auto &it : m_items) {
                QHttpPart part;
                part.setRawHeader("Content-Disposition",
                                  "form-data; name=\"" + dispositionText(it.first) + "\"");
                part.setBody(it.second.toUtf8());
                multi->append(part);
            }
            auto *file = new QFile(m_filePath, multi.get());
            if (!file->open(QIODevice::ReadOnly)) {
                m_error = QStringLiteral("Cannot read %1: %2").arg(m_filePath, file->errorString());
                return false;
            }
            const QString sendName = m_fileName.isEmpty() ? QFileInfo(m_filePath).fileName() : m_fileName;
            QHttpPart filePart;
            filePart.setRawHeader("Content-Disposition", "form-data; name=\"" + dispositionText(m_fieldName)
                                                             + "\"; filename=\"" + dispositionText(sendName) + "\"");
            filePart.setRawHeader("Content-Type", "application/octet-stream");
            filePart.setBodyDevice(file);
            multi->append(filePart);
            reply = nam->post(req, multi.get());
        } else {
            req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
            reply = nam->post(req, formBody(m_items));
        }
    }

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QStringList sslProblems;
    bool writeFailed = false;
    bool tooLarge = false;
    QString refusedRedirect;
    qint64 received = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        m_timedOut = true;
        reply->abort();
    });
    // A declared length above the limit ends the request before the body comes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!tooLarge && length.isValid() && length.toLongLong() > m_maxReplyBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl &to) {
        if (to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && to.host().compare(url.host(), Qt::CaseInsensitive) == 0) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        refusedRedirect = to.toString();
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Certificate problems are only recorded; they are never ignored.
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            sslProblems << e.errorString();
    });
    // The body is taken as it comes, so that the limit holds for what is in
    // memory at any time, and not only for what was declared.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (tooLarge || writeFailed)
            return;
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > m_maxReplyBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (!out) {
            m_body += chunk;
        } else if (out->write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    timer.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray rest = reply->isOpen() && !tooLarge ? reply->readAll() : QByteArray();
    received += rest.size();
    if (received > m_maxReplyBytes)
        tooLarge = true;
    if (tooLarge) {
        m_body.clear();
    } else if (out) {
        if (!writeFailed && !rest.isEmpty() && out->write(rest) != rest.size())
            writeFailed = true;
    } else {
        m_body += rest;
    }
    const QNetworkReply::NetworkError err = reply->error();
    const QString errString = reply->errorString();
    delete reply;
    multi.reset();

    const bool ok2xx = m_status >= 200 && m_status < 300;
    if (m_timedOut) {
        m_status = 0;
        m_error = QStringLiteral("The request timed out after %1 ms.").arg(m_timeoutMs);
    } else if (tooLarge) {
        m_status = 0;
        m_error = QStringLiteral("The reply is larger than %1 bytes.").arg(m_maxReplyBytes);
    } else if (!refusedRedirect.isEmpty()) {
        m_status = 0;
        m_error = QStringLiteral("Refused a redirect to another host: %1").arg(refusedRedirect);
    } else if (writeFailed) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(downloadPath, out->errorString());
    } else if (err != QNetworkReply::NoError || !ok2xx) {
        m_error = errString;
        if (!sslProblems.isEmpty())
            m_error += QStringLiteral(" (") + sslProblems.join(QStringLiteral("; ")) + QLatin1Char(')');
        if (m_error.isEmpty())
            m_error = QStringLiteral("HTTP status %1").arg(m_status);
    }

    const bool ok = m_error.isEmpty();
    if (out) {
        if (ok && !out->commit()) {
            m_error = QStringLiteral("Cannot write %1: %2").arg(downloadPath, out->errorString());
            return false;
        }
        if (!ok)
            out->cancelWriting();
    }
    return ok;
}

bool QWebClient::post(QString &reply, const char *credential, const char *scheme)
{
    return post(reply, credential ? QString::fromUtf8(credential) : QString(),
                scheme ? QString::fromUtf8(scheme) : QString());
}

bool QWebClient::post(QString &reply, const QString &credential, const QString &scheme)
{
    reset();
    HeaderList headers;
    if (!credential.isEmpty()) {
        const QString s = scheme.isEmpty() ? QStringLiteral("Basic") : scheme;
        headers.append({QByteArray("Authorization"), (s + QLatin1Char(' ') + credential).toUtf8()});
    }
    const bool ok = run(m_url, Body::Form, QByteArray(), QByteArray(), headers, QString());
    reply = ok ? QString::fromUtf8(m_body) : QString();
    return ok;
}

int QWebClient::postSoapXML(const QString &body, const char *contentType, const char *header1,
                            const char *header2, QString &reply)
{
    reset();
    reply.clear();
    HeaderList headers;
    if (!addHeaderLine(header1, headers) || !addHeaderLine(header2, headers))
        return 0;
    const QByteArray type = contentType && *contentType ? QByteArray(contentType)
                                                        : QByteArray("text/xml; charset=UTF-8");
    if (hasLineBreak(type)) {
        m_error = QStringLiteral("Refused a malformed request header.");
        return 0;
    }
    run(m_url, Body::Raw, type, body.toUtf8(), headers, QString());
    reply = QString::fromUtf8(m_body);
    return m_status != 0 ? 1 : 0;
}

int QWebClient::postSoapXML(const QString &body, const char *contentType, const char *header1,
                            const char *header2, std::string &reply)
{
    QString text;
    const int r = postSoapXML(body, contentType, header1, header2, text);
    reply = text.toStdString();
    return r;
}

bool QWebClient::getDownloadFile(const QString &url, const QString &localPath)
{
    reset();
    if (localPath.isEmpty()) {
        m_error = QStringLiteral("No file to download to.");
        return false;
    }
    return run(QUrl(url, QUrl::StrictMode), Body::Download, QByteArray(), QByteArray(), HeaderList(), localPath);
}

bool QWebClient::getDownloadFile(const QString &localPath)
{
    return getDownloadFile(m_url.toString(), localPath);
}
