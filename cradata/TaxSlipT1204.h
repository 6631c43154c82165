/*
 * Holds the three texts that parseXMLData fills and that toHtml and copyToSlipData read, so
 * parsing comes first.
 */
#pragma once
#include "TaxSlip.h"

// T1204 slip (element "T1204Slip").
class TaxSlipT1204 : public TaxSlip
{
public:
    TaxSlipT1204();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
    std::string m_box82;
    std::string m_box84;
};
