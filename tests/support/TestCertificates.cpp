/*
 * Runs the openssl program three times to make a short-lived test authority and a server
 * certificate signed by it. make() sets the paths and writes the extension file, then creates the
 * authority, the server's key with its signing request, and the signed certificate, in that order,
 * since each step reads files from earlier ones. The first failure ends the chain and leaves its
 * message in m_error.
 */
#include "TestCertificates.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

bool TestCertificates::openssl(const QStringList &args)
{
    QProcess p;
    // openssl prints its errors on standard error; merging the channels lets readAll() below put
    // them into m_error.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    // A program that cannot be started, one still running after 30 seconds, a crash and a non-zero
    // exit code all count as failure.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                      .arg(args.value(0), QString::fromLocal8Bit(p.readAll()) + p.errorString());
        return false;
    }
    return true;
}

bool TestCertificates::make(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return (m_error = QStringLiteral("cannot create %1").arg(folder)), false;
    // The paths are set before the files exist, so they mean something only after make() has
    // returned true. With the name "test" the authority's certificate is test-ca.pem.
    m_caKey = dir.filePath(name + QStringLiteral("-ca.key"));
    m_caCert = dir.filePath(name + QStringLiteral("-ca.pem"));
    m_serverKey = dir.filePath(name + QStringLiteral("-server.key"));
    m_serverCert = dir.filePath(name + QStringLiteral("-server.pem"));
    const QString csr = dir.filePath(name + QStringLiteral("-server.csr"));
    const QString ext = dir.filePath(name + QStringLiteral("-server.ext"));

    QFile extFile(ext);
    if (!extFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return (m_error = QStringLiteral("cannot write %1").arg(ext)), false;
    extFile.write("basicConstraints=critical,CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    extFile.close();

    // TestTlsServer loads its key as an elliptic-curve PEM key without a passphrase, so the key
    // type and -nodes must stay in step with it.
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), m_caKey, QStringLiteral("-out"), m_caCert,
                                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                 QStringLiteral("/CN=Corvella Test CA ") + name, QStringLiteral("-addext"),
                                 QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                 QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
        && openssl(QStringList{QStringLiteral("req")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), m_serverKey, QStringLiteral("-out"), csr,
                                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")})
        && openssl(QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                               QStringLiteral("-CA"), m_caCert, QStringLiteral("-CAkey"), m_caKey,
                               QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), m_serverCert,
                               QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), ext});
}
