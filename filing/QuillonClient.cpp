#include "QuillonClient.h"

#include "FormTables.h"
#include "JsonUtil.h"
#include "QWebClient.h"
#include "SHA256.h"

#include <QFileInfo>

QString QuillonClient::formDocServiceMsg1(const char *func, const CString &formWord, const CString &sin,
                                          const CString &key)
{
    const QString text = QString::fromLatin1(kSoftware) + QString::fromUtf8(func) + QString::fromLatin1(kSoftware)
                         + QLatin1Char('_') + formWord + sin + key;
    return QString::fromStdString(SHA256()(text));
}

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
    if (formType == 96)
        return "T183PAD";
    if (formType == 117)
        return "T1013";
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
    if (message.isEmpty())
        message = invalidResultText() + reply;
    return message;
}

int QuillonClient::sendFilingRecord(int formType, bool accepted, const QString &confirmation,
                                    const QString &message, const CString &sin, const CString &fullName,
                                    const CString &phone)
{
    if (!m_settings.filingReport)
        return 0;
    if (!ready())
        return -1;
    const CString form = filingFormWord(formType);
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
    if (reply.size() > 200)
        return -99;
    return 0;
}
