#pragma once
// The sign-in step of a download on a thread of its own: the token request,
// then the browser sign-in. The starter marks the client busy (its in-query
// flag) before starting the thread; the thread clears the flag when it ends.
// It has no parent: its progress dialog waits for it and deletes it.
#include <QThread>
#include <memory>

class TddWebService;
class TddProgressSink;

class ThreadTDDGetWebAuth : public QThread
{
    Q_OBJECT
public:
    // sink: the download's reports, kept alive while the thread runs.
    ThreadTDDGetWebAuth(TddWebService *client, std::shared_ptr<TddProgressSink> sink);

protected:
    void run() override;

private:
    TddWebService *m_client;
    std::shared_ptr<TddProgressSink> m_sink;
};
