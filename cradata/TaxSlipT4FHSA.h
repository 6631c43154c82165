/*
 * The issuer name is the one text kept apart from the numbered boxes.
 */
#pragma once
#include "TaxSlip.h"

// T4FHSA slip (element "T4FHSASlip").
class TaxSlipT4FHSA : public TaxSlip
{
public:
    TaxSlipT4FHSA();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_fhsaIssuerName;
};
