#pragma once
// SHA-1 digests. Feed bytes with add() (or hash one text at once with
// operator()); getHash() gives the digest of everything added so far as
// lower-case hex, getHashRaw() as its 20 raw bytes. reset() starts over.
#include <QByteArray>
#include <QString>
#include <string>

class SHA1
{
public:
    enum { HashBytes = 20 };

    SHA1();

    // The hex digest of data alone (what was added before is discarded).
    std::string operator()(const std::string &data);
    std::string operator()(const void *data, size_t numBytes);
    std::string operator()(const QByteArray &data);
    std::string operator()(const char *text);
    // The text's UTF-8 bytes.
    std::string operator()(const QString &text);

    void add(const void *data, size_t numBytes);
    void add(const QByteArray &data);
    void add(const std::string &data);

    std::string getHash() const;
    QByteArray getHashRaw() const;
    // Writes the raw digest into buffer (HashBytes bytes).
    void getHash(unsigned char buffer[HashBytes]) const;
    void reset();

    // One-shot forms.
    static QByteArray rawOf(const QByteArray &data);
    static QString hexOf(const QByteArray &data);

private:
    QByteArray m_data; // what was added since the last reset
};
