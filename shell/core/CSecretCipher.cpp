/*
 * Turns the text of a setting into a marked Base64 string and back, with AES-256-GCM from the
 * library that CCryptoLibrary loads. Both directions take the key from loadKey, which reads the
 * key file once and then keeps it in m_key; only protect lets it create a missing file. The
 * context is authenticated but not stored, so unprotect must be given the same one that protect
 * got. When either direction fails, the caller's output string is left as it was.
 */
#include "CSecretCipher.h"
#include "CCryptoLibrary.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QDebug>
#include <memory>

namespace {
// These three lengths are part of the stored format: unprotect cuts the decoded bytes by them, so
// changing one makes existing values impossible to open.
constexpr int kKeyLen = 32;
constexpr int kNonceLen = 12;
constexpr int kTagLen = 16;
const QLatin1String kMark("p1:");

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&::EVP_CIPHER_CTX_free)>;
}

CSecretCipher::CSecretCipher(const QString &keyFolder)
    : m_keyPath(QDir(keyFolder).filePath(QString::fromLatin1(keyFileName())))
{
}

bool CSecretCipher::isProtected(const QString &stored)
{
    return stored.startsWith(kMark);
}

bool CSecretCipher::loadKey(bool create)
{
    // Once loaded, the key serves for the life of the object and the file is not read again,
    // unless makeNewKey clears it.
    if (m_key.size() == kKeyLen)
        return true;
    QFile f(m_keyPath);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // One byte more than the key is asked for, so a file that is too long shows up as well: 31
        // and 33 bytes are both refused.
        const QByteArray k = f.read(kKeyLen + 1);
        if (k.size() != kKeyLen) {
            qWarning().noquote() << "settings key file is damaged:" << m_keyPath;
            return false;
        }
        m_key = k;
        return true;
    }
    if (!create)
        return false;
    const CCryptoLibrary *c = CCryptoLibrary::get();
    QByteArray k(kKeyLen, '\0');
    // The random bytes are drawn before the file is opened, so a failure here leaves no empty key
    // file behind.
    if (!c || c->RAND_bytes(reinterpret_cast<unsigned char *>(k.data()), kKeyLen) != 1)
        return false;
    // Made new and owner-only from the first byte on.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const bool ok = f.write(k) == kKeyLen && f.flush();
    f.close();
    // A half-written file would count as damaged at the next start and block protect, so it is
    // removed.
    if (!ok) {
        QFile::remove(m_keyPath);
        return false;
    }
    // The key is taken into use only after it was written, so no value is protected under a key
    // that exists in memory alone.
    m_key = k;
    return true;
}

CSecretCipher::KeyState CSecretCipher::keyState()
{
    // Asking for the state must not create a key, hence false.
    if (loadKey(false))
        return KeyReady;
    // A file that exists but cannot be opened counts as damaged too, not as missing.
    return QFileInfo::exists(m_keyPath) ? KeyDamaged : KeyMissing;
}

bool CSecretCipher::writeKey(const QByteArray &key)
{
    // The new key replaces the old file whole or not at all.
    QSaveFile f(m_keyPath);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The rights are narrowed before the key bytes are written to the temporary file, and set once
    // more on the final file after the commit.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(key) != key.size() || !f.commit())
        return false;
    QFile::setPermissions(m_keyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool CSecretCipher::makeNewKey()
{
    // The old key is forgotten first; if a later step fails, the next loadKey goes back to what
    // the file holds.
    m_key.clear();
    const CCryptoLibrary *c = CCryptoLibrary::get();
    QByteArray k(kKeyLen, '\0');
    if (!c || c->RAND_bytes(reinterpret_cast<unsigned char *>(k.data()), kKeyLen) != 1 || !writeKey(k))
        return false;
    m_key = k;
    return true;
}

bool CSecretCipher::protect(const QString &plain, const QString &context, QString &stored)
{
    // An empty text needs neither key nor library, so clearing a setting works even when the key
    // is damaged.
    if (plain.isEmpty()) {
        stored.clear();
        return true;
    }
    const CCryptoLibrary *c = CCryptoLibrary::get();
    if (!c || !loadKey(true))
        return false;
    const QByteArray pt = plain.toUtf8();
    const QByteArray aad = context.toUtf8();
    QByteArray nonce(kNonceLen, '\0');
    // GCM must not use a nonce twice under one key, so each call draws a new one. The same text
    // protected twice therefore gives two different strings.
    if (c->RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceLen) != 1)
        return false;
    CipherCtx ctx(c->EVP_CIPHER_CTX_new(), c->EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    // GCM does not pad, so the cipher text is as long as the UTF-8 text.
    QByteArray ct(pt.size(), '\0');
    QByteArray tag(kTagLen, '\0');
    int len = 0;
    int total = 0;
    const auto *key = reinterpret_cast<const unsigned char *>(m_key.constData());
    // The order is fixed: the cipher, then the nonce length, then key and nonce together. The
    // update with a null output feeds in the context, which has to come before the text.
    if (c->EVP_EncryptInit_ex(ctx.get(), c->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || c->EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) != 1
        || c->EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key,
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || c->EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                             int(aad.size())) != 1
        || c->EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(ct.data()), &len,
                             reinterpret_cast<const unsigned char *>(pt.constData()), int(pt.size())) != 1)
        return false;
    total = len;
    // The tag exists only after the final step, so it is fetched last.
    if (c->EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(ct.data()) + total, &len) != 1
        || c->EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLen, tag.data()) != 1)
        return false;
    total += len;
    ct.truncate(total);
    // A text of 5 bytes gives 12 + 5 + 16 = 33 bytes, 44 Base64 characters and 47 with the mark.
    stored = kMark + QString::fromLatin1((nonce + ct + tag).toBase64());
    return true;
}

bool CSecretCipher::unprotect(const QString &stored, const QString &context, QString &plain)
{
    if (!isProtected(stored)) {
        plain = stored;
        return true;
    }
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kMark.size()).toLatin1());
    const CCryptoLibrary *c = CCryptoLibrary::get();
    // Anything under 28 bytes cannot hold nonce and tag, and the check keeps the length of the
    // cipher text below from going negative. No key is created here, as a new one could not open
    // an old value.
    if (!c || raw.size() < kNonceLen + kTagLen || !loadKey(false))
        return false;
    const QByteArray nonce = raw.left(kNonceLen);
    const QByteArray tag = raw.right(kTagLen);
    const QByteArray ct = raw.mid(kNonceLen, raw.size() - kNonceLen - kTagLen);
    const QByteArray aad = context.toUtf8();
    CipherCtx ctx(c->EVP_CIPHER_CTX_new(), c->EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    QByteArray pt(ct.size(), '\0');
    int len = 0;
    int total = 0;
    const auto *key = reinterpret_cast<const unsigned char *>(m_key.constData());
    if (c->EVP_DecryptInit_ex(ctx.get(), c->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || c->EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) != 1
        || c->EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key,
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || c->EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                             int(aad.size())) != 1
        || c->EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(pt.data()), &len,
                             reinterpret_cast<const unsigned char *>(ct.constData()), int(ct.size())) != 1)
        return false;
    total = len;
    // The control call takes a pointer to writable memory, so it gets a copy.
    QByteArray tagCopy = tag;
    // The final step compares the tag and fails for another key, another context or altered bytes.
    // Until then pt is unverified, which is why plain is set only afterwards.
    if (c->EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLen, tagCopy.data()) != 1
        || c->EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(pt.data()) + total, &len) != 1)
        return false;
    total += len;
    pt.truncate(total);
    plain = QString::fromUtf8(pt);
    return true;
}
