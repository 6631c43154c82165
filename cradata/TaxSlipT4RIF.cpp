/*
 * Labels the boxes of a T4RIF slip and fills its form with the payer name and the amounts. The
 * name is read and shown through shared helpers, and the amounts come from the base class by box
 * number.
 */
#include "TaxSlipT4RIF.h"
#include "TaxData_Slip_T4RIF.h"

using namespace TaxSlipText;

TaxSlipT4RIF::TaxSlipT4RIF() : TaxSlip(7)
{
    setBoxLabels({
        {"16", "Box 16 - RIF Taxable Payment Amount"},
        {"18", "Box 18 - Deceased Amount"},
        {"20", "Box 20 - Deregistration Amount"},
        {"22", "Box 22 - Other Income Deduction Amount"},
        {"24", "Box 24 - RIF Excess Payment Amount"},
        {"26", "Box 26 - Spousal RRIF"},
        {"28", "Box 28 - Income Tax Deducted Amount"},
        {"37", "Box 37 - Advanced life deferred annuity"},
    });
}

int TaxSlipT4RIF::parseXMLData(const TiXmlElement *slip)
{
    readPayerName(slip, m_payerName);
    return 0;
}

int TaxSlipT4RIF::toHtml(CString &out, int)
{
    payerNameToHtml(out, m_payerName, QStringLiteral("Payer"));
    return 0;
}

int TaxSlipT4RIF::copyToSlipData(CTaxData_Form *slip)
{
    // Null or another form type returns 0, and CalculateSlip is not reached.
    auto *s = dynamic_cast<TaxData_Slip_T4RIF *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    TAXSLIP_COPY_BOX(s, 16);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 22);
    TAXSLIP_COPY_BOX(s, 24);
    TAXSLIP_COPY_BOX(s, 28);
    TAXSLIP_COPY_BOX(s, 37);
    // Runs last because the name and amounts must already be in the form.
    s->CalculateSlip();
    return 1;
}
