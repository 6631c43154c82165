/*
 * Adds only the payer name; the amounts are fetched by box number through the base class.
 */
#pragma once
#include "TaxSlip.h"

// T4A slip (element "T4ASlip").
class TaxSlipT4A : public TaxSlip
{
public:
    TaxSlipT4A();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
};
