/*
 * Requests the token and, when that returns 0 without a cancel, opens the sign-in page; a
 * std::exception becomes progress message (1000, -99), and leaveOutQuery() still runs after it.
 */
#include "ThreadTDDGetWebAuth.h"
#include "TddProgressSink.h"
#include "TddWebService.h"
#include <exception>

ThreadTDDGetWebAuth::ThreadTDDGetWebAuth(TddWebService *client, std::shared_ptr<TddProgressSink> sink)
    : QThread(nullptr), m_client(client), m_sink(std::move(sink))
{
}

void ThreadTDDGetWebAuth::run()
{
    try {
        // after Cancel no sign-in page opens
        if (m_client->wsGetTokenC() == 0 && !m_client->isCancelled())
            m_client->visitTDDWebAuthUrl();
    } catch (const std::exception &) {
        m_client->postProgressMessage(1000, -99);
    }
    m_client->leaveOutQuery();
}
