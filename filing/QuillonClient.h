#pragma once
// The client of the document service: log-in, the e-delivery upload of a
// printed return and the filing record. Each request is one synchronous
// HTTPS post; nothing is kept between requests. Messages are left to the
// caller.
#include "CString.h"
#include <QString>

class QuillonClient
{
public:
    struct Settings
    {
        QString server;   // host (and port) of the service
        CString email;    // the account
        CString password;
        CString msgKey;   // the 24-character text shared with the service
        bool filingReport = false;
    };

    explicit QuillonClient(const Settings &settings) : m_settings(settings) {}

    static constexpr const char *kSoftware = "T1VN2024";
    static QString invalidResultText() { return QStringLiteral("Invalid result returned."); }
    static QString networkFailText() { return QStringLiteral("Network query failed, check firewall settings."); }

    // SHA-256 hex digest of the software code, function word, software code
    // and "_", form word, S.I.N. and the shared text.
    static QString formDocServiceMsg1(const char *func, const CString &formWord, const CString &sin,
                                      const CString &key);
    // Characters 2 to 6 of the S.I.N. replaced by "*****" (everything from
    // the second for a shorter text); an empty text stays empty.
    static CString maskSin(const CString &sin);
    static CString deliveryFormWord(int formType);
    static CString filingFormWord(int formType);

    QString url(const QString &path) const;
    bool ready() const { return !m_settings.email.isEmpty() && !m_settings.password.isEmpty(); }

    // 0 and the token; 112 without an account; 99 when the request fails or
    // the reply has no token.
    int login(QString &token);
    // The e-delivery upload of the PDF; returns the text to show.
    QString submitDocDelivery(int formType, const QString &receiverEmail, const CString &sin,
                              const CString &firstName, const QString &pdfPath);
    // 0 sent (or not wanted), -1 no account, -100 request failed, -99 reply
    // longer than 200 characters.
    int sendFilingRecord(int formType, bool accepted, const QString &confirmation, const QString &message,
                         const CString &sin, const CString &fullName, const CString &phone);

private:
    QByteArray credential() const;
    Settings m_settings;
};
