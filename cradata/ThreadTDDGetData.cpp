/*
 * Polls for the data on this thread; a std::exception is turned into progress message (1000, -99),
 * so leaveOutQuery() still runs after it.
 */
#include "ThreadTDDGetData.h"
#include "TddProgressSink.h"
#include "TddWebService.h"
#include <exception>

ThreadTDDGetData::ThreadTDDGetData(TddWebService *client, std::shared_ptr<TddProgressSink> sink)
    : QThread(nullptr), m_client(client), m_sink(std::move(sink))
{
}

void ThreadTDDGetData::run()
{
    m_client->enterInQuery();
    try {
        m_client->wsGetDataAtLast();
    } catch (const std::exception &) {
        m_client->postProgressMessage(1000, -99);
    }
    m_client->leaveOutQuery();
}
