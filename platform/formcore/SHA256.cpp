#include "SHA256.h"
#include <QCryptographicHash>
#include <cstring>

SHA256::SHA256() = default;

std::string SHA256::operator()(const std::string &data)
{
    reset();
    add(data);
    return getHash();
}

std::string SHA256::operator()(const void *data, size_t numBytes)
{
    reset();
    add(data, numBytes);
    return getHash();
}

std::string SHA256::operator()(const QByteArray &data)
{
    reset();
    add(data);
    return getHash();
}

std::string SHA256::operator()(const char *text)
{
    return (*this)(std::string(text ? text : ""));
}

std::string SHA256::operator()(const QString &text)
{
    return (*this)(text.toUtf8());
}

void SHA256::add(const void *data, size_t numBytes)
{
    if (data && numBytes)
        m_data.append(static_cast<const char *>(data), qsizetype(numBytes));
}

void SHA256::add(const QByteArray &data)
{
    m_data.append(data);
}

void SHA256::add(const std::string &data)
{
    add(data.data(), data.size());
}

std::string SHA256::getHash() const
{
    return getHashRaw().toHex().toStdString();
}

QByteArray SHA256::getHashRaw() const
{
    return rawOf(m_data);
}

void SHA256::getHash(unsigned char buffer[HashBytes]) const
{
    const QByteArray raw = getHashRaw();
    std::memcpy(buffer, raw.constData(), HashBytes);
}

void SHA256::reset()
{
    m_data.clear();
}

QByteArray SHA256::rawOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QString SHA256::hexOf(const QByteArray &data)
{
    return QString::fromLatin1(rawOf(data).toHex());
}
