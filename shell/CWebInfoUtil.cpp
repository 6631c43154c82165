#include "CWebInfoUtil.h"
#include "AppServices.h"
#include "CT1AppConfig.h"
#include "QWebClient.h"

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}

QString CWebInfoUtil::infoUrl()
{
    return makerUrl(kInfoPath);
}

QString CWebInfoUtil::makerUrl(const char *path)
{
    QString host;
    if (CT1AppConfig *config = AppServices::config())
        host = config->CorvellaWebServer.trimmed();
    if (host.isEmpty())
        host = QString::fromLatin1(CT1AppConfig::makerWebHost());
    return QStringLiteral("https://") + host + QLatin1String(path);
}

int CWebInfoUtil::parseReply(const QByteArray &reply, QByteArray &token)
{
    token.clear();
    int i = 0;
    const int n = reply.size();
    while (i < n && isBlank(reply[i]))
        ++i;
    const int start = i;
    if (i < n && (reply[i] == '-' || reply[i] == '+'))
        ++i;
    const int digits = i;
    while (i < n && reply[i] >= '0' && reply[i] <= '9')
        ++i;
    if (i == digits)
        return -1;
    bool ok = false;
    const int code = reply.mid(start, i - start).toInt(&ok);
    if (!ok)
        return -1;
    while (i < n && isBlank(reply[i]))
        ++i;
    const int tokenStart = i;
    while (i < n && !isBlank(reply[i]))
        ++i;
    token = reply.mid(tokenStart, qMin(i - tokenStart, int(kMaxToken)));
    return code;
}

int CWebInfoUtil::getInfoByTwoKeyWords(const char *kw1, const char *kw2, CString &answer)
{
    return getInfoByTwoKeyWords(infoUrl(), kw1, kw2, answer);
}

int CWebInfoUtil::getInfoByTwoKeyWords(const QString &url, const char *kw1, const char *kw2, CString &answer)
{
    QWebClient client(url, false);
    if (m_timeoutMs > 0)
        client.setTimeout(m_timeoutMs);
    client.addQueryItem(QStringLiteral("kw1"), QString::fromUtf8(kw1));
    client.addQueryItem(QStringLiteral("kw2"), QString::fromUtf8(kw2));
    QString reply;
    if (!client.post(reply))
        reply.clear();
    QByteArray token;
    const int code = parseReply(reply.toUtf8(), token);
    if (code >= 199 && code <= 201)
        answer = CString(QString::fromUtf8(token));
    return code;
}
