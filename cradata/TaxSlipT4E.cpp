/*
 * Labels the T4E boxes and copies amounts to the T4E form. The class keeps no texts, so it relies
 * on the base class for parsing and for the numbered boxes.
 */
#include "TaxSlipT4E.h"
#include "TaxData_Slip_T4E.h"

TaxSlipT4E::TaxSlipT4E() : TaxSlip(5)
{
    setBoxLabels({
        {"7", "Box 7 - Repayment Rate (%)"},
        {"14", "Box 14 - EI Benefit Payment Amount"},
        {"15", "Box 15 - Regular EI Benefit Payment"},
        {"17", "Box 17 - EI Support Payment"},
        {"18", "Box 18 - Tax Exempt EI Amount"},
        {"20", "Box 20 - Taxable Tuition Assistance Amount"},
        {"21", "Box 21 - Non-Taxable Tuition Assistance Amount"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"23", "Box 23 - Quebec Income Tax Deducted"},
        {"26", "Box 26 - EI Overpayment Repayment"},
        {"30", "Box 30 - EI Repayment Amount"},
        {"33", "Box 33 - Consolidated Revenue Fund Payment Amount"},
        {"37", "Box 37 - EI maternity and parental benfits payments"},
    });
}

int TaxSlipT4E::toHtml(CString &, int)
{
    // The output string is left as it was, and 0 is what the other slips return too.
    return 0;
}

int TaxSlipT4E::copyToSlipData(CTaxData_Form *slip)
{
    auto *s = dynamic_cast<TaxData_Slip_T4E *>(slip);
    if (!s)
        return 0;
    // These copies are independent of the labels, so adding a label above does not carry its box
    // to the form.
    TAXSLIP_COPY_BOX(s, 7);
    TAXSLIP_COPY_BOX(s, 14);
    TAXSLIP_COPY_BOX(s, 15);
    TAXSLIP_COPY_BOX(s, 17);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 21);
    TAXSLIP_COPY_BOX(s, 22);
    TAXSLIP_COPY_BOX(s, 23);
    TAXSLIP_COPY_BOX(s, 30);
    TAXSLIP_COPY_BOX(s, 33);
    TAXSLIP_COPY_BOX(s, 37);
    return 1;
}
