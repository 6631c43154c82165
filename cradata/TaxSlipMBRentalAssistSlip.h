/*
 * Holds the payer name and benefit amount as downloaded text; only copyToSlipData turns the amount
 * into a number.
 */
#pragma once
#include "TaxSlip.h"

// Manitoba shelter assistance slip (element "ManitobaRentAssistSlip").
class TaxSlipMBRentalAssistSlip : public TaxSlip
{
public:
    TaxSlipMBRentalAssistSlip();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_payerName;
    std::string m_benefitAmount;
};
