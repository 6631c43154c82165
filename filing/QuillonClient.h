#pragma once
// The client of the document service: log-in, the e-delivery upload of a
// printed return, the filing record, the e-signature status and the
// client-letter template. Each request is one synchronous HTTPS post (the
// template's two files are then downloaded); nothing is kept between
// requests. Messages are left to the caller.
#include "CString.h"
#include <QDateTime>
#include <QString>

class CT1AppConfig;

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
    // The service's settings as the settings record holds them ("QuillonServer",
    // "QuillonMsgKey", the account and "FilingReport").
    static Settings settingsFrom(const CT1AppConfig &config);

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

    // The state of e-signature request requestId, asked with the log-in
    // token. Only an ID of digits is sent (see isRequestId).
    struct SignatureStatus
    {
        QString message;    // the text to show, from "Status: " on
        bool completed = false; // the status is "completed"
        QDateTime signedAt; // local time; valid only when the signed time parsed
    };
    SignatureStatus signatureStatus(const QString &token, const QString &requestId);
    // A request ID as the service issues it: one or more ASCII digits.
    static bool isRequestId(const QString &id);

    // The customised client-letter template, asked with the log-in token.
    // When the offered version is newer than deployedVersion, or the PDF is
    // missing from pdfFolder, both files are fetched (https on the service's
    // own host only), checked (the PDF's magic, the XML parses) and only then
    // moved into place as "t1_clientletter_own.pdf" and ".xml". 100 deployed
    // (offeredVersion then holds the version to record), 0 nothing to
    // deploy, 106 a request or download failed, 111 the reply or a file was
    // refused; the reason of a failure is in lastError().
    int fetchClientLetter(const QString &token, const QString &pdfFolder, const QString &xmlFolder,
                          int deployedVersion, int &offeredVersion);
    static QString clientLetterPdfName() { return QStringLiteral("t1_clientletter_own.pdf"); }
    static QString clientLetterXmlName() { return QStringLiteral("t1_clientletter_own.xml"); }
    QString lastError() const { return m_lastError; }

private:
    // True when url is https on the service's host and port.
    bool isServiceUrl(const QString &url) const;
    QByteArray credential() const;
    QString m_lastError;
    Settings m_settings;
};
