/*
 * Splits spousal plan withdrawals and RRIF payments between the contributor and the person who
 * received them. Contributions are used up by the withdrawals first, and only the remainder
 * reaches the RRIF payments.
 */
#include "CTaxData_T2205.h"
#include "CFormTestValues.h"

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(FROM_FORM, 124)
{
    FT_REGISTER(CTAXDATA_T2205_FIELDS);
}

void CTaxData_T2205::Calculate()
{
    Calculate01();
}

void CTaxData_T2205::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    spousalAmount = 6000.0;
    spousalContributions = 4000.0;
    rrifAmount = 0.0;
    rrifMinimum = 0.0;
    Calculate();
}

bool CTaxData_T2205::Calculate01()
{
    // The inner qMax keeps the upper bound from falling below the lower one, which qBound
    // requires.
    taxableAmount = qBound(0.0, spousalContributions.value(), qMax(0.0, spousalAmount.value()));
    const double overMinimum = qMax(0.0, rrifAmount - rrifMinimum);
    // Contributions already matched to withdrawals are taken off, so no contribution is counted
    // twice.
    contributorRrifAmount = qMin(overMinimum, qMax(0.0, spousalContributions - taxableAmount));
    ownRrifAmount = qMax(0.0, rrifAmount - contributorRrifAmount);
    return true;
}
