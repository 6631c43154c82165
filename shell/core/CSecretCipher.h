#pragma once
// Keeps secrets of the settings table unreadable in the database file:
// AES-256-GCM under a random key of this installation, kept in a file that
// only the user may read. A protected value reads "p1:" + Base64(nonce,
// cipher text, tag); a value without that mark is taken as plain text (rows
// written before protection existed).
#include <QString>
#include <QByteArray>

class CSecretCipher
{
public:
    // keyFolder: the folder of the key file (the system folder).
    explicit CSecretCipher(const QString &keyFolder);

    static bool isProtected(const QString &stored);
    QString keyFilePath() const { return m_keyPath; }

    // The key file: there and whole, not there, or there but unusable.
    enum KeyState { KeyReady, KeyMissing, KeyDamaged };
    KeyState keyState();
    // Replaces a missing or damaged key file by a new random key. Values
    // protected under the old key can never be opened afterwards, so callers
    // make a new key only after the user was told so.
    bool makeNewKey();

    // context binds the value to its setting name. An empty plain text stays
    // empty. A new key is made only where no key file exists; a damaged one
    // is left for makeNewKey.
    bool protect(const QString &plain, const QString &context, QString &stored);
    // Plain (legacy) values come back unchanged; false when a protected value
    // cannot be opened (missing key, altered text).
    bool unprotect(const QString &stored, const QString &context, QString &plain);

    static const char *keyFileName() { return "settings.key"; }

private:
    bool loadKey(bool create);
    bool writeKey(const QByteArray &key);

    QString m_keyPath;
    QByteArray m_key;
};
