/*
 * The payer name is the only field added; the spousal indicator is derived during the copy.
 */
#pragma once
#include "TaxSlip.h"

// T4RSP slip (element "T4RSPSlip").
class TaxSlipT4RSP : public TaxSlip
{
public:
    TaxSlipT4RSP();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
};
