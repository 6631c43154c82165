#pragma once
#include "TaxSlip.h"

// RRSP contribution receipt (element "RRSPContributionReceiptSlip"). The
// return gets no slip of it: the auto-fill adds the receipts into Schedule 7.
class TaxSlipRRSPReceipt : public TaxSlip
{
public:
    TaxSlipRRSPReceipt();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_receiptIssuerName;
    std::string m_rrspNumber;
    std::string m_contractNumber;
    std::string m_spouseContributionIndicator;
    std::string m_priorYearContribution;
    std::string m_currentYearContribution;
};
