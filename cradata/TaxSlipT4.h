/*
 * Keeps as text the parts of the slip that are not plain amounts; the exemption codes become flags
 * only in copyToSlipData.
 */
#pragma once
#include "TaxSlip.h"

// T4 slip (element "T4Slip").
class TaxSlipT4 : public TaxSlip
{
public:
    TaxSlipT4();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_employerName;
    std::string m_province;      // box 10
    std::string m_cppQppExempt;  // box 28 codes
    std::string m_eiExempt;
    std::string m_ppipExempt;
};
