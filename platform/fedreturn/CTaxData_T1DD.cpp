/*
 * Registers and fills the direct deposit form. The account numbers are text, so 00011 and 004 keep
 * their leading zeros; there is nothing to compute.
 */
#include "CTaxData_T1DD.h"
#include "CFormTestValues.h"

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(FROM_FORM, 52)
{
    FT_REGISTER(CTAXDATA_T1DD_FIELDS);
}

void CTaxData_T1DD::Calculate()
{
    Calculate01();
}

void CTaxData_T1DD::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    branchNumber = "00011";
    institutionNumber = "004";
    accountNumber = "1234567";
    Calculate();
}

bool CTaxData_T1DD::Calculate01()
{
    return true;
}
