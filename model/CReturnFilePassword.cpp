#include "CReturnFilePassword.h"
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const QString kPrefix = QStringLiteral("h1$");
constexpr int kSaltBytes = 16;

QByteArray digest(const QByteArray &salt, const CString &plain)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(plain.toCaseFolded().toUtf8());
    return h.result();
}
} // namespace

CString CReturnFilePassword::hash(const CString &plain)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    return kPrefix + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(digest(salt, plain).toBase64());
}

bool CReturnFilePassword::isHashed(const CString &stored)
{
    return stored.startsWith(kPrefix);
}

bool CReturnFilePassword::matches(const CString &stored, const CString &typed)
{
    if (!isHashed(stored))
        return !stored.isEmpty() && QString::compare(stored, typed, Qt::CaseInsensitive) == 0;
    const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 2)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[0].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto want = QByteArray::fromBase64Encoding(parts[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !want || salt.decoded.isEmpty())
        return false;
    const QByteArray got = digest(salt.decoded, typed);
    // Compare every byte so the time taken does not tell how many matched.
    if (got.size() != want.decoded.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < got.size(); ++i)
        diff |= static_cast<unsigned char>(got[i] ^ want.decoded[i]);
    return diff == 0;
}
