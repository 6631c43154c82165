/*
 * Works from the base class's box map alone, with no reading of its own.
 */
#include "TaxSlipRC62.h"
#include "TaxData_Slip_RC62.h"

TaxSlipRC62::TaxSlipRC62() : TaxSlip(17)
{
    setBoxLabels({
        {"10", "Box 10 - UCCB Payment Amount"},
        {"12", "Box 12 - UCCB Repayment Amount"},
    });
}

int TaxSlipRC62::toHtml(CString &, int)
{
    return 0;
}

int TaxSlipRC62::copyToSlipData(CTaxData_Form *slip)
{
    auto *s = dynamic_cast<TaxData_Slip_RC62 *>(slip);
    if (!s)
        return 0;
    // Sets box10 from getNumberedBoxValue("10"); an absent box writes 0 over the old value.
    TAXSLIP_COPY_BOX(s, 10);
    TAXSLIP_COPY_BOX(s, 12);
    return 1;
}
