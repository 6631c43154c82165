/*
 * Labels the OAS boxes and copies them to the form; with no name to parse, the parseXMLData of the
 * base class serves unchanged.
 */
#include "TaxSlipT4AOAS.h"
#include "CSlipData_T4AOAS.h"

TaxSlipT4AOAS::TaxSlipT4AOAS() : TaxSlip(6)
{
    setBoxLabels({
        {"18", "Box 18 - Net OAS Payment"},
        {"19", "Box 19 - Gross OAS Payment"},
        {"20", "Box 20 - Overpayment Recovered"},
        {"21", "Box 21 - OAS Net Supplement"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"23", "Box 23 - Quebec Income Tax Deducted"},
    });
}

int TaxSlipT4AOAS::toHtml(CString &, int)
{
    // Nothing is appended, as this class keeps no texts of its own.
    return 0;
}

int TaxSlipT4AOAS::copyToSlipData(CTaxData_Form *slip)
{
    auto *s = dynamic_cast<CSlipData_T4AOAS *>(slip);
    if (!s)
        return 0;
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 19);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 21);
    TAXSLIP_COPY_BOX(s, 22);
    TAXSLIP_COPY_BOX(s, 23);
    return 1;
}
