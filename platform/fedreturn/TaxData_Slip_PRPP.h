#pragma once
#include "CSlipDataBase.h"

// PRPP slip: pooled registered pension plan contributions.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_PRPP_FIELDS(FIELD, SECTION) \
    SECTION("Plan") \
    FIELD(Str, contractNumber, "", "Contract number", FD_None) \
    FIELD(Str, versionDesc, "", "Slip version", FD_None) \
    SECTION("Contributions") \
    FIELD(Amt, employeeCurrent, "", "Employee contributions of the year", FD_None) \
    FIELD(Amt, employeeCurrentExempt, "", "Employee contributions of the year from exempt income", FD_None) \
    FIELD(Amt, employeePriorExempt, "", "Employee contributions of prior years from exempt income", FD_None) \
    FIELD(Amt, employer, "", "Employer contributions", FD_None) \
    FIELD(Amt, employeePrior, "", "Employee contributions of prior years", FD_None)

class TaxData_Slip_PRPP : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_PRPP();

    FT_DECLARE(TAXDATA_SLIP_PRPP_FIELDS)
};
