#pragma once
#include "TaxSlip.h"

// T4A(OAS) slip (element "T4AOASSlip"): boxes only.
class TaxSlipT4AOAS : public TaxSlip
{
public:
    TaxSlipT4AOAS();
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;
};
