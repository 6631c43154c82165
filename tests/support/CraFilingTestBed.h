#pragma once
// What the filing tests stand on: a temporary folder, a CA made at test time
// that the web client trusts (in test mode), the fake CRA service, and as a
// test asks, a document-service stand-in answering {"success":true}, a run
// folder of its own for the filing client and a frame for return windows;
// the clock fixed at 2025-04-10 09:30:05. Also the dialog helpers the
// filing tests drive their dialogs with.
#include <QDialogButtonBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include "FakeCraSoapServer.h"
#include "TestCertificates.h"
#include "TestTlsServer.h"

class CT1AppConfig;
class DlgFilingResult;
class QPushButton;
class QWidget;
class TestReturnHost;

class CraFilingTestBed
{
public:
    enum Part { OwnRunFolder = 0x1, DocumentService = 0x2, ReturnHost = 0x4 };

    CraFilingTestBed();
    ~CraFilingTestBed();

    // Starts the fake CRA service and the parts asked for; with config, the
    // window settings (ReturnFixtures::startWindowTest) come before the
    // frame is made. False with error() when something cannot start.
    bool start(int parts, CT1AppConfig *config = nullptr);
    // The frame deleted and the clock released.
    void stop();
    QString error() const { return m_error; }

    // The window settings for a test function: returns in the temporary
    // folder, no test mode, with the document service the filing report
    // sent to it; the success log and the result file removed.
    void prepareConfig(CT1AppConfig &config);

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString runFolder() const { return m_dir.filePath(QStringLiteral("run")); }
    QString successLog() const { return runFolder() + QStringLiteral("/netfilelog.txt"); }
    QString resultFile() const { return runFolder() + QStringLiteral("/netfileresult.txt"); }

    FakeCraSoapServer &cra() { return *m_cra; }
    const FakeCraSoapServer &cra() const { return *m_cra; }
    TestTlsServer &documentService() { return *m_documents; }
    TestReturnHost &host() { return *m_host; }
    // The filing records the document service has received.
    QList<TestTlsServer::Request> filingRecords() const;

    // What a filing result dialog showed.
    struct ResultSeen
    {
        bool shown = false;
        QString title, overview, details, bottom, link;
    };

    // Runs drive on the next modal dialog of class T once it shows; the
    // timer, owned by owner when one is given, is gone once it has.
    template <typename T>
    static QPointer<QTimer> whenShown(std::function<void(T *)> drive, QObject *owner = nullptr)
    {
        auto *timer = new QTimer(owner);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, drive]() {
            T *dlg = qobject_cast<T *>(activeModal());
            if (!dlg)
                return;
            timer->stop();
            timer->deleteLater();
            drive(dlg);
        });
        timer->start();
        return timer;
    }
    static QPushButton *button(QWidget *dlg, QDialogButtonBox::StandardButton which);
    // Reads the result dialog into seen and closes it with OK.
    static void readResult(DlgFilingResult *result, ResultSeen &seen);
    // The terms answered once they show (ticked and OK, or Cancel); then the
    // result dialog read and closed.
    static void answerTerms(bool agree, ResultSeen &seen);
    // The link a dialog shows for a local file.
    static QString fileLink(const QString &path);

private:
    static QWidget *activeModal();

    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<FakeCraSoapServer> m_cra;
    std::unique_ptr<TestTlsServer> m_documents;
    std::unique_ptr<TestReturnHost> m_host;
    QString m_error;
    bool m_clockFixed = false;
};
