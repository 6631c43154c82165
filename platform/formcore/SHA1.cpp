#include "SHA1.h"
#include <QCryptographicHash>
#include <cstring>

SHA1::SHA1() = default;

std::string SHA1::operator()(const std::string &data)
{
    reset();
    add(data);
    return getHash();
}

std::string SHA1::operator()(const void *data, size_t numBytes)
{
    reset();
    add(data, numBytes);
    return getHash();
}

std::string SHA1::operator()(const QByteArray &data)
{
    reset();
    add(data);
    return getHash();
}

std::string SHA1::operator()(const char *text)
{
    return (*this)(std::string(text ? text : ""));
}

std::string SHA1::operator()(const QString &text)
{
    return (*this)(text.toUtf8());
}

void SHA1::add(const void *data, size_t numBytes)
{
    if (data && numBytes)
        m_data.append(static_cast<const char *>(data), qsizetype(numBytes));
}

void SHA1::add(const QByteArray &data)
{
    m_data.append(data);
}

void SHA1::add(const std::string &data)
{
    add(data.data(), data.size());
}

std::string SHA1::getHash() const
{
    return getHashRaw().toHex().toStdString();
}

QByteArray SHA1::getHashRaw() const
{
    return rawOf(m_data);
}

void SHA1::getHash(unsigned char buffer[HashBytes]) const
{
    const QByteArray raw = getHashRaw();
    std::memcpy(buffer, raw.constData(), HashBytes);
}

void SHA1::reset()
{
    m_data.clear();
}

QByteArray SHA1::rawOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

QString SHA1::hexOf(const QByteArray &data)
{
    return QString::fromLatin1(rawOf(data).toHex());
}
