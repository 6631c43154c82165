#include "CCryptoLibrary.h"
#include <QDebug>
#include <QLibrary>
#include <openssl/opensslv.h>

namespace {
template <typename F>
bool resolve(QLibrary &lib, const char *name, F &out)
{
    out = reinterpret_cast<F>(lib.resolve(name));
    return out != nullptr;
}
} // namespace

const CCryptoLibrary *CCryptoLibrary::get()
{
    // Loaded once per process and never unloaded; the local static makes the
    // first call safe from any thread.
    static const CCryptoLibrary *const loaded = [] {
        static CCryptoLibrary lib;
        return lib.load() ? &lib : nullptr;
    }();
    return loaded;
}

bool CCryptoLibrary::load()
{
    // Same major version as the headers this was built with.
    static QLibrary lib(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    if (!lib.load()) {
        qWarning().noquote() << "cannot load the crypto library:" << lib.errorString();
        return false;
    }
    const bool ok = resolve(lib, "RAND_bytes", RAND_bytes) && resolve(lib, "EVP_sha256", EVP_sha256)
        && resolve(lib, "PKCS5_PBKDF2_HMAC", PKCS5_PBKDF2_HMAC)
        && resolve(lib, "EVP_aes_256_gcm", EVP_aes_256_gcm)
        && resolve(lib, "EVP_CIPHER_CTX_new", EVP_CIPHER_CTX_new)
        && resolve(lib, "EVP_CIPHER_CTX_free", EVP_CIPHER_CTX_free)
        && resolve(lib, "EVP_CIPHER_CTX_ctrl", EVP_CIPHER_CTX_ctrl)
        && resolve(lib, "EVP_EncryptInit_ex", EVP_EncryptInit_ex)
        && resolve(lib, "EVP_EncryptUpdate", EVP_EncryptUpdate)
        && resolve(lib, "EVP_EncryptFinal_ex", EVP_EncryptFinal_ex)
        && resolve(lib, "EVP_DecryptInit_ex", EVP_DecryptInit_ex)
        && resolve(lib, "EVP_DecryptUpdate", EVP_DecryptUpdate)
        && resolve(lib, "EVP_DecryptFinal_ex", EVP_DecryptFinal_ex);
    if (!ok)
        qWarning().noquote() << "the crypto library lacks an entry point:" << lib.errorString();
    return ok;
}
