/*
 * Labels the boxes of a T4RSP slip and fills its form. Parsing keeps just the payer name; the
 * amounts are fetched from the base class by box number, and box 24 ends up as an indicator
 * instead of an amount. Once the fields are set, the form's CalculateSlip runs on them.
 */
#include "TaxSlipT4RSP.h"
#include "TaxData_Slip_T4RSP.h"

using namespace TaxSlipText;

TaxSlipT4RSP::TaxSlipT4RSP() : TaxSlip(4)
{
    setBoxLabels({
        {"16", "Box 16 - RRSP Annuity Income Amount"},
        {"18", "Box 18 - Refund of Premiums"},
        {"20", "Box 20 - Refund of Excess Contributions"},
        {"22", "Box 22 - RRSP Withdrawal Amount"},
        {"24", "Box 24 - RRSP Spouse Contribution"},
        {"25", "Box 25 - LLP Withdrawl"},
        {"26", "Box 26 - Amounts Deemed Received on Deregistration"},
        {"27", "Box 27 - HBP Withdrawl"},
        {"28", "Box 28 - Other Income or Deductions"},
        {"30", "Box 30 - Income Tax Deducted"},
        {"34", "Box 34 - Amounts deemed received on death"},
        {"37", "Box 37 - Advanced life deferred annuity"},
    });
}

int TaxSlipT4RSP::parseXMLData(const TiXmlElement *slip)
{
    readPayerName(slip, m_payerName);
    return 0;
}

int TaxSlipT4RSP::toHtml(CString &out, int)
{
    payerNameToHtml(out, m_payerName, QStringLiteral("Payer:"));
    return 0;
}

int TaxSlipT4RSP::copyToSlipData(CTaxData_Form *slip)
{
    // Fails with 0 for null or for a form of another type, before any field changes.
    auto *s = dynamic_cast<TaxData_Slip_T4RSP *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    TAXSLIP_COPY_BOX(s, 16);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 22);
    // The slip's spousal-plan indicator is box 24 of the download, a yes (1)
    // or no (0) that arrives as a number.
    s->spousalInd = getNumberedBoxValue("24") > 0.9 ? 1 : 0;
    TAXSLIP_COPY_BOX(s, 25);
    TAXSLIP_COPY_BOX(s, 26);
    TAXSLIP_COPY_BOX(s, 27);
    TAXSLIP_COPY_BOX(s, 28);
    TAXSLIP_COPY_BOX(s, 30);
    TAXSLIP_COPY_BOX(s, 34);
    TAXSLIP_COPY_BOX(s, 37);
    // Placed after the spousal indicator and the last box, so that it does not work on values left
    // from before the copy.
    s->CalculateSlip();
    return 1;
}
