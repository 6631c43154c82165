/*
 * Keeps the contribution amounts as downloaded text; the report prints that text, and only
 * copyToSlipData makes numbers of it.
 */
#pragma once
#include "TaxSlip.h"

// PRPP contribution receipt (element "PRPPSlip").
class TaxSlipPRPP : public TaxSlip
{
public:
    TaxSlipPRPP();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_contractNumber;
    std::string m_employeeCurrentYear;
    std::string m_employeeCurrentYearExempt;
    std::string m_employer;
    std::string m_employeePriorYear;
    std::string m_employeePriorYearExempt;
    // Separate from the base class's m_versionDescription; this one is copied to versionDesc.
    std::string m_ownVersionDescription;
};
