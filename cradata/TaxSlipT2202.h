/*
 * Keeps the sessions as parallel arrays: the same index in each of them belongs to one session.
 */
#pragma once
#include "TaxSlip.h"

// T2202 certificate (element "T2202Slip") with up to four tuition sessions.
class TaxSlipT2202 : public TaxSlip
{
public:
    TaxSlipT2202();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    static constexpr int kMaxSessions = 4;
    // Rows 0 to m_sessionCount - 1 are filled; parseXMLData stops adding at kMaxSessions.
    int m_sessionCount = 0;
    std::string m_from[kMaxSessions];
    std::string m_to[kMaxSessions];
    std::string m_partTimeMonths[kMaxSessions];
    std::string m_fullTimeMonths[kMaxSessions];
    std::string m_eligibleFees[kMaxSessions];
};
