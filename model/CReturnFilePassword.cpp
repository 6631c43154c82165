#include "CReturnFilePassword.h"
#include "CCryptoLibrary.h"
#include <QCryptographicHash>
#include <QStringList>

namespace {
const QString kPrefix = QStringLiteral("p2$");
const QString kOldPrefix = QStringLiteral("h1$");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Above this a stored count is taken as damage, not as a hash to work through.
constexpr int kMaxIterations = 10000000;

QByteArray oldDigest(const QByteArray &salt, const CString &plain)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(plain.toCaseFolded().toUtf8());
    return h.result();
}

QByteArray derive(const QByteArray &salt, int iterations, const CString &plain)
{
    const CCryptoLibrary *c = CCryptoLibrary::get();
    if (!c)
        return QByteArray();
    const QByteArray text = plain.toCaseFolded().toUtf8();
    QByteArray key(kKeyBytes, '\0');
    if (c->PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                             reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                             c->EVP_sha256(), kKeyBytes,
                          reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        return QByteArray();
    return key;
}

bool decode(const QString &text, QByteArray &out)
{
    const auto r = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.isEmpty())
        return false;
    out = r.decoded;
    return true;
}

// Compares every byte so the time taken does not tell how many matched.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty() || a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

CString CReturnFilePassword::hash(const CString &plain)
{
    const CCryptoLibrary *c = CCryptoLibrary::get();
    QByteArray salt(kSaltBytes, '\0');
    if (!c || c->RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1)
        return CString();
    const QByteArray key = derive(salt, kIterations, plain);
    if (key.isEmpty())
        return CString();
    return kPrefix + QString::number(kIterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
           + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool CReturnFilePassword::isHashed(const CString &stored)
{
    return stored.startsWith(kPrefix) || stored.startsWith(kOldPrefix);
}

bool CReturnFilePassword::isCurrentForm(const CString &stored)
{
    return stored.startsWith(kPrefix);
}

bool CReturnFilePassword::matches(const CString &stored, const CString &typed)
{
    if (stored.startsWith(kPrefix)) {
        const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
        if (parts.size() != 3)
            return false;
        bool ok = false;
        const int iterations = parts[0].toInt(&ok);
        QByteArray salt, want;
        if (!ok || iterations < 1 || iterations > kMaxIterations || !decode(parts[1], salt) || !decode(parts[2], want))
            return false;
        return sameBytes(derive(salt, iterations, typed), want);
    }
    if (stored.startsWith(kOldPrefix)) {
        const QStringList parts = stored.mid(kOldPrefix.size()).split(QLatin1Char('$'));
        QByteArray salt, want;
        if (parts.size() != 2 || !decode(parts[0], salt) || !decode(parts[1], want))
            return false;
        return sameBytes(oldDigest(salt, typed), want);
    }
    return !stored.isEmpty() && QString::compare(stored, typed, Qt::CaseInsensitive) == 0;
}
