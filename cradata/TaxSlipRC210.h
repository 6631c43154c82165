#pragma once
#include "TaxSlip.h"

// RC210 statement (element "RC210Slip"): boxes only.
class TaxSlipRC210 : public TaxSlip
{
public:
    TaxSlipRC210();
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;
};
