#pragma once
#include "TaxSlip.h"

// T4E slip (element "T4ESlip"): boxes only.
class TaxSlipT4E : public TaxSlip
{
public:
    TaxSlipT4E();
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;
};
