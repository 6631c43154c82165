/*
 * Adds only the payer name, which parseXMLData must fill before the other methods use it.
 */
#pragma once
#include "TaxSlip.h"

// T4RIF slip (element "T4RIFSlip").
class TaxSlipT4RIF : public TaxSlip
{
public:
    TaxSlipT4RIF();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
};
