/*
 * Leaves the reading to the base class, whose box map then supplies boxes 10 and 11 as numbers
 * when the record is copied.
 */
#include "TaxSlipRC210.h"
#include "TaxData_Slip_RC210.h"

TaxSlipRC210::TaxSlipRC210() : TaxSlip(18)
{
    setBoxLabels({
        {"10", "Box 10 - Basic ACWB benefit Amount"},
        {"11", "Box 11 - ACWB disability benefit Amount"},
    });
}

int TaxSlipRC210::toHtml(CString &, int)
{
    return 0;
}

int TaxSlipRC210::copyToSlipData(CTaxData_Form *slip)
{
    auto *s = dynamic_cast<TaxData_Slip_RC210 *>(slip);
    if (!s)
        return 0;
    TAXSLIP_COPY_BOX(s, 10);
    TAXSLIP_COPY_BOX(s, 11);
    return 1;
}
