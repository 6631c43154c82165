#pragma once
// The data poll of a download on a thread of its own, started by the local
// listener once the browser brought the token back. The listener marks the
// client busy before starting it; the thread clears the flag when it ends.
// It has no parent: its progress dialog waits for it and deletes it.
#include <QThread>
#include <memory>

class TddWebService;
class TddProgressSink;

class ThreadTDDGetData : public QThread
{
    Q_OBJECT
public:
    ThreadTDDGetData(TddWebService *client, std::shared_ptr<TddProgressSink> sink);

protected:
    void run() override;

private:
    TddWebService *m_client;
    std::shared_ptr<TddProgressSink> m_sink;
};
