#pragma once
#include "CSlipDataBase.h"

// T4A(OAS) slip: Old Age Security.
// Fields: role, CRA box, label (role access, record and copy follow).
#define CSLIPDATA_T4AOAS_FIELDS(FIELD, SECTION) \
    SECTION("Benefits") \
    FIELD(Amt, box18, "18", "Taxable pension paid", FD_None) \
    FIELD(Amt, box19, "19", "Gross pension paid", FD_None) \
    FIELD(Amt, box20, "20", "Overpayment recovered", FD_None) \
    FIELD(Amt, box21, "21", "Net supplements paid", FD_None) \
    FIELD(Amt, box22, "22", "Income tax deducted", FD_None) \
    FIELD(Amt, box23, "23", "Non-resident tax deducted", FD_None)

class CSlipData_T4AOAS : public CSlipDataBase
{
    Q_OBJECT
public:
    CSlipData_T4AOAS();

    FT_DECLARE(CSLIPDATA_T4AOAS_FIELDS)
};
