#pragma once
// Base64 (standard alphabet, padded), percent-encoding and HMAC.
#include "CString.h"
#include <QByteArray>
#include <string>

std::string Base64encode(const unsigned char *data, size_t numBytes);
std::string Base64encode(const QByteArray &data);
std::string Base64encode(const std::string &data);
std::string Base64encode(const char *text);

// Decodes standard Base64 (line breaks and blanks ignored). ok is false, and the
// result empty, for text that is not Base64.
QByteArray Base64decode(const std::string &text, bool *ok = nullptr);
QByteArray Base64decode(const QByteArray &text, bool *ok = nullptr);
QByteArray Base64decode(const char *text, bool *ok = nullptr);

// Percent-encodes the UTF-8 bytes of a text: everything but the unreserved
// characters A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex; a blank is %20).
std::string urlEncode(const std::string &utf8);
std::string urlEncode(const char *utf8);
CString urlEncode(const QString &text);

// Undoes percent-encoding (a "+" stays a "+"); a "%" not followed by two hex
// digits is kept as it is.
std::string urlDecode(const std::string &text);
std::string urlDecode(const char *text);
CString urlDecode(const QString &text);

// HMAC-SHA-256 of message under key: 32 raw bytes.
QByteArray hmacSHA256Bytes(const QByteArray &key, const QByteArray &message);
