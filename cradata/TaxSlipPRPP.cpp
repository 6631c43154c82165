/*
 * Reads a receipt whose amounts are told apart by element name instead of box number, prints them
 * and copies them as numbers. parseXMLData has to run before toHtml and copyToSlipData, which both
 * work from the members it fills. A child that is missing or has no text leaves its member as it
 * was, which is empty in a new record, and the report then has no line for it.
 */
#include "TaxSlipPRPP.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TaxData_Slip_PRPP.h"

using namespace TaxSlipText;

TaxSlipPRPP::TaxSlipPRPP() : TaxSlip(22) {}

int TaxSlipPRPP::parseXMLData(const TiXmlElement *slip)
{
    for (const TiXmlElement *c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (!hasText(c))
            continue;
        const std::string n = name(c);
        const std::string t = text(c);
        // No suffix here is the end of another, so the order of the tests does not matter. A name
        // ending "EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"
        // fails this first test, because "Income" and not "Year" stands before "Pooled", and goes
        // on to m_employeeCurrentYearExempt.
        if (endsWith(n, "EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount"))
            m_employeeCurrentYear = t;
        else if (endsWith(n, "EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"))
            m_employeeCurrentYearExempt = t;
        else if (endsWith(n, "EmployeePriorYearPooledRegisteredPensionPlanContributionAmount"))
            m_employeePriorYear = t;
        else if (endsWith(n, "EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"))
            m_employeePriorYearExempt = t;
        else if (endsWith(n, "EmployerPooledRegisteredPensionPlanContributionAmount"))
            m_employer = t;
        else if (endsWith(n, "PooledRegisteredPensionPlanContractNumber"))
            m_contractNumber = t;
        else if (endsWith(n, "SlipVersionDescription"))
            m_ownVersionDescription = t;
    }
    return 0;
}

int TaxSlipPRPP::toHtml(CString &out, int)
{
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_contractNumber), QStringLiteral("Contract Number"));
    toHtmlOneLineItem(out, cstr(m_employeeCurrentYear), QStringLiteral("Employee Contributed Current year"));
    toHtmlOneLineItem(out, cstr(m_employeeCurrentYearExempt),
                      QStringLiteral("Employee contributed amount from exempt income current year"));
    toHtmlOneLineItem(out, cstr(m_employeePriorYear), QStringLiteral("Employee Contributed Prior year"));
    toHtmlOneLineItem(out, cstr(m_employeePriorYearExempt),
                      QStringLiteral("Employee contributed amount from exempt income prior year"));
    toHtmlOneLineItem(out, cstr(m_employer), QStringLiteral("PRPP employer contributions"));
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipPRPP::copyToSlipData(CTaxData_Form *slip)
{
    // Nothing is written until the class is known. After that all seven fields are overwritten,
    // also those whose text was never found in the download.
    auto *s = dynamic_cast<TaxData_Slip_PRPP *>(slip);
    if (!s)
        return 0;
    s->contractNumber = cstr(m_contractNumber);
    s->versionDesc = cstr(m_ownVersionDescription);
    s->employeeCurrent = myStringToDouble(m_employeeCurrentYear);
    s->employeePrior = myStringToDouble(m_employeePriorYear);
    s->employer = myStringToDouble(m_employer);
    s->employeeCurrentExempt = myStringToDouble(m_employeeCurrentYearExempt);
    s->employeePriorExempt = myStringToDouble(m_employeePriorYearExempt);
    return 1;
}
