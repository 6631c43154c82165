/*
 * Checks the SHA-1, SHA-256, HMAC-SHA256, Base64 and URL-encoding helpers against fixed expected
 * values. Functions ending in _data build tables, and Qt Test runs the slot of the same base name
 * once per row, with QFETCH picking up the columns by name. Where a helper takes several input
 * types or offers several ways to read a result, one input goes through them and must give one
 * answer. Decoders are also fed malformed text to pin down what they return for it.
 */
#include <QtTest>
#include "SHA1.h"
#include "SHA256.h"
#include "CryptoUtil.h"

class TestDigests : public QObject
{
    Q_OBJECT
private slots:
    void digests_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("sha1");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("empty") << QByteArray() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709")
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // The input is 56 bytes. With the 0x80 marker and the 8-byte length that makes 65, one
        // more than a 64-byte block, so the padding spills into a second block.
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    }

    void digests()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, sha1);
        QFETCH(QByteArray, sha256);
        const std::string text = input.toStdString();

        SHA256 h256;
        QCOMPARE(QByteArray::fromStdString(h256(text)), sha256);
        // Asks the same object again after its digest was already returned, so producing a digest
        // must leave the state readable; padding it a second time would give another value.
        QCOMPARE(QByteArray::fromStdString(h256.getHash()), sha256);
        QCOMPARE(h256.getHashRaw().toHex(), sha256);
        SHA1 h1;
        QCOMPARE(QByteArray::fromStdString(h1(text)), sha1);
        QCOMPARE(SHA1::rawOf(input).toHex(), sha1);
        QCOMPARE(SHA256::hexOf(input).toLatin1(), sha256);

        // Fed in pieces, and reused after an earlier digest.
        SHA256 parts;
        parts("something else");
        // Without the reset the pieces would be appended to "something else". For the empty row
        // the loop adds nothing, so the reset alone must bring back the digest of no data.
        parts.reset();
        for (char c : input)
            parts.add(&c, 1);
        QCOMPARE(QByteArray::fromStdString(parts.getHash()), sha256);
        unsigned char raw[SHA1::HashBytes];
        h1.getHash(raw);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), SHA1::HashBytes).toHex(), sha1);
    }

    void textIsHashedAsUtf8()
    {
        SHA256 h;
        // U+00E9 is the two bytes C3 A9 in UTF-8; a Latin-1 conversion would hash the single byte
        // E9 and differ.
        QCOMPARE(h(QStringLiteral("é")), h(std::string("\xC3\xA9")));
    }

    // RFC 4648 section 10.
    void base64_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("0") << QByteArray() << QByteArray();
        QTest::newRow("1") << QByteArray("f") << QByteArray("Zg==");
        QTest::newRow("2") << QByteArray("fo") << QByteArray("Zm8=");
        QTest::newRow("3") << QByteArray("foo") << QByteArray("Zm9v");
        QTest::newRow("4") << QByteArray("foob") << QByteArray("Zm9vYg==");
        QTest::newRow("5") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
        QTest::newRow("6") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
        // The length is given because of the zero byte: without it the array would end after two
        // bytes. The first six-bit groups are 62 and 63, which brings in '+' and '/'.
        QTest::newRow("binary") << QByteArray("\xfb\xff\x00\x3e", 4) << QByteArray("+/8APg==");
    }

    void base64()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, encoded);
        QCOMPARE(QByteArray::fromStdString(Base64encode(plain)), encoded);
        QCOMPARE(QByteArray::fromStdString(Base64encode(plain.toStdString())), encoded);
        QCOMPARE(QByteArray::fromStdString(
                     Base64encode(reinterpret_cast<const unsigned char *>(plain.constData()), size_t(plain.size()))),
                 encoded);
        bool ok = false;
        QCOMPARE(Base64decode(encoded, &ok), plain);
        QVERIFY(ok);
    }

    void base64RejectsBadText()
    {
        bool ok = true;
        QVERIFY(Base64decode("Zm9v!", &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(Base64decode("Zg", &ok).isEmpty()); // unpadded
        QVERIFY(!ok);
        // Line breaks are skipped, not rejected. The previous call left ok false, so the decoder
        // has to set it to true itself.
        QCOMPARE(Base64decode("Zm9v\r\nYmFy", &ok), QByteArray("foobar"));
        QVERIFY(ok);
    }

    // The WS-Security password digest form: Base64 of the raw SHA-1 (value
    // computed independently with openssl dgst -sha1 -binary | base64).
    void passwordDigest()
    {
        const QByteArray input = QByteArray("0123456789abcdef") + "2025-03-02T12:05:09Z" + "KEY";
        // The 20 raw bytes encode to 28 characters with one '='; encoding the 40 hex digits
        // instead would give 56.
        QCOMPARE(Base64encode(SHA1::rawOf(input)), std::string("bUZ4J9XkP9N80WKVXZJU2YKdUBo="));
    }

    // RFC 4231 test cases 1 and 2.
    void hmac()
    {
        QCOMPARE(hmacSHA256Bytes(QByteArray(20, '\x0b'), "Hi There").toHex(),
                 QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));
        QCOMPARE(hmacSHA256Bytes("Jefe", "what do ya want for nothing?").toHex(),
                 QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    }

    void url_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("unreserved") << "AZaz09-._~" << "AZaz09-._~";
        QTest::newRow("base64 signature") << "ab+/cd==" << "ab%2B%2Fcd%3D%3D";
        QTest::newRow("blank and query") << "a b&c=d?e#f" << "a%20b%26c%3Dd%3Fe%23f";
        QTest::newRow("utf8") << "é" << "%C3%A9";
        QTest::newRow("percent") << "100%" << "100%25";
    }

    void url()
    {
        QFETCH(QString, plain);
        QFETCH(QString, encoded);
        QCOMPARE(QString(urlEncode(plain)), encoded);
        QCOMPARE(QString::fromStdString(urlEncode(plain.toStdString())), encoded);
        QCOMPARE(QString(urlDecode(encoded)), plain);
        QCOMPARE(QString::fromStdString(urlDecode(encoded.toStdString())), plain);
    }

    void urlDecodeEdges()
    {
        // A plus sign stays a plus sign, in keeping with the encoder, which writes a blank as %20.
        QCOMPARE(urlDecode("a+b"), std::string("a+b"));
        QCOMPARE(urlDecode("%2b%2F"), std::string("+/"));
        QCOMPARE(urlDecode("50%"), std::string("50%"));
        // A percent sign without two hex digits after it is copied through unchanged, whether the
        // digits are wrong or cut off.
        QCOMPARE(urlDecode("%zz%4"), std::string("%zz%4"));
    }
};

QTEST_GUILESS_MAIN(TestDigests)
#include "tst_digests.moc"
