/*
 * Holds a T5 slip's payer name and overrides how it is read, shown and copied.
 */
#pragma once
#include "TaxSlip.h"

// T5 slip (element "T5Slip").
class TaxSlipT5 : public TaxSlip
{
public:
    TaxSlipT5();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
};
