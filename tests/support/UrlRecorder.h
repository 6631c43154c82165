#pragma once
// Records what a test's dialogs ask the system to open, in place of a
// browser, for the URL schemes it is asked to handle.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    ~UrlRecorder() override;

    // Takes over opening the schemes ("https", "file", ...).
    void handle(const QStringList &schemes);
    // Gives the schemes back.
    void release();

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }

private:
    QStringList m_schemes;
};
