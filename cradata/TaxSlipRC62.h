#pragma once
#include "TaxSlip.h"

// RC62 statement (element "RC62Slip"): boxes only.
class TaxSlipRC62 : public TaxSlip
{
public:
    TaxSlipRC62();
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;
};
