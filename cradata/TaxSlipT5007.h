/*
 * Declares a T5007 slip that stores its two boxes as text, apart from the base class's own
 * handling.
 */
#pragma once
#include "TaxSlip.h"

// T5007 slip (element "T5007Slip").
class TaxSlipT5007 : public TaxSlip
{
public:
    TaxSlipT5007();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
    std::string m_box10;
    std::string m_box11;
};
