/*
 * Converts between bytes and Base64 or percent-encoded text, and computes HMAC-SHA256. Many
 * overloads just convert their argument and pass it on, with a null C string taken as empty.
 * Broken Base64 gives an empty result, while a broken percent sequence is kept as text.
 */
#include "CryptoUtil.h"
#include <QMessageAuthenticationCode>
#include <QUrl>

std::string Base64encode(const unsigned char *data, size_t numBytes)
{
    if (!data || !numBytes)
        return std::string();
    return Base64encode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(numBytes)));
}

std::string Base64encode(const QByteArray &data)
{
    return data.toBase64().toStdString();
}

std::string Base64encode(const std::string &data)
{
    return Base64encode(QByteArray(data.data(), qsizetype(data.size())));
}

std::string Base64encode(const char *text)
{
    return Base64encode(std::string(text ? text : ""));
}

QByteArray Base64decode(const QByteArray &text, bool *ok)
{
    // Line breaks and blanks are dropped before the strict decoder, which would reject them, and
    // before the length is tested.
    QByteArray compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            compact += c;
    }
    const auto r = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    // Qt accepts unpadded text; the standard form is padded to a multiple of 4.
    const bool good = r.decodingStatus == QByteArray::Base64DecodingStatus::Ok && compact.size() % 4 == 0;
    // Empty input is valid and also yields no bytes, so only ok tells it from a failure. "QUI="
    // decodes to "AB"; "QUI" fails on its length of 3.
    if (ok)
        *ok = good;
    return good ? r.decoded : QByteArray();
}

QByteArray Base64decode(const std::string &text, bool *ok)
{
    return Base64decode(QByteArray(text.data(), qsizetype(text.size())), ok);
}

QByteArray Base64decode(const char *text, bool *ok)
{
    return Base64decode(QByteArray(text ? text : ""), ok);
}

std::string urlEncode(const std::string &utf8)
{
    return QUrl::toPercentEncoding(QString::fromStdString(utf8)).toStdString();
}

std::string urlEncode(const char *utf8)
{
    return urlEncode(std::string(utf8 ? utf8 : ""));
}

CString urlEncode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}

std::string urlDecode(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two hex digits after the sign: "%41" gives 4 * 16 + 1 = 65, "A", while the sign in
        // "100%" stays. A plus is not turned into a blank.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0
            && hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string urlDecode(const char *text)
{
    return urlDecode(std::string(text ? text : ""));
}

CString urlDecode(const QString &text)
{
    // Bytes are decoded first and read as UTF-8 after, so "%C3%A9" becomes one character, é.
    return CString(urlDecode(text.toStdString()));
}

QByteArray hmacSHA256Bytes(const QByteArray &key, const QByteArray &message)
{
    // Qt takes the message before the key, the reverse of this function; the result is 32 raw
    // bytes, not hex.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}
