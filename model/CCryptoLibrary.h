#pragma once
// The system's libcrypto, opened on first use rather than linked: most runs
// (the batch mode above all) never hash or encrypt anything, and mapping and
// relocating the library is a large part of their start-up. The entry points
// keep OpenSSL's own names and types.
#include <openssl/evp.h>
#include <openssl/rand.h>

class CCryptoLibrary
{
public:
    // The loaded library with every entry point resolved, or nullptr when it
    // cannot be opened (each caller then reports its own failure).
    static const CCryptoLibrary *get();

    decltype(&::RAND_bytes) RAND_bytes = nullptr;
    decltype(&::EVP_sha256) EVP_sha256 = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC = nullptr;
    decltype(&::EVP_aes_256_gcm) EVP_aes_256_gcm = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) EVP_CIPHER_CTX_ctrl = nullptr;
    decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex = nullptr;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate = nullptr;
    decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex = nullptr;
    decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex = nullptr;
    decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate = nullptr;
    decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex = nullptr;

private:
    CCryptoLibrary() = default;
    bool load();
};
