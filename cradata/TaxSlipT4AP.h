#pragma once
#include "TaxSlip.h"

// T4A(P) slip (element "T4APSlip"): boxes 13 to 23 kept as texts of their own.
class TaxSlipT4AP : public TaxSlip
{
public:
    TaxSlipT4AP();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    // m_box[i] holds box 13 + i.
    std::string m_box[11];
};
