#pragma once
#include "TaxSlip.h"

// T5013 slip (element "T5013Slip"): its payer comes in the name-ending "PayerName" text.
class TaxSlipT5013 : public TaxSlip
{
public:
    TaxSlipT5013();
    void parseNoneBoxTagValue(const std::string &name, const std::string &text) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
};
