#pragma once
// Makes, at test time, a certificate authority and a server certificate for
// 127.0.0.1 and localhost signed by it, with the openssl command line. Every
// file is written into the folder given to make().
#include <QString>

class TestCertificates
{
public:
    // name prefixes the files, so one folder can hold several authorities.
    bool make(const QString &folder, const QString &name = QStringLiteral("test"));

    QString caCertPath() const { return m_caCert; }
    QString caKeyPath() const { return m_caKey; }
    QString serverCertPath() const { return m_serverCert; }
    QString serverKeyPath() const { return m_serverKey; }
    QString error() const { return m_error; }

private:
    bool openssl(const QStringList &args);

    QString m_caCert, m_caKey, m_serverCert, m_serverKey;
    QString m_error;
};
