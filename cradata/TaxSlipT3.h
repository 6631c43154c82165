/*
 * Adds the trust name to the numbered boxes that the base class looks after.
 */
#pragma once
#include "TaxSlip.h"

// T3 slip (element "T3Slip").
class TaxSlipT3 : public TaxSlip
{
public:
    TaxSlipT3();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_trustName;
};
