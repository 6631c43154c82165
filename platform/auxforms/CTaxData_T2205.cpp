#include "CTaxData_T2205.h"
#include "CFormTestValues.h"

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(FROM_FORM, 124)
{
    beginSection("Identification");
    addField(taxYear, "taxYear", "", "Tax year");
    addField(fullName, "fullName", "", "Full name");
    addField(sin, "sin", "", "Social insurance number");
    addField(spouseSin, "spouseSin", "", "Spouse social insurance number");
    addField(contributorFullName, "contributorFullName", "", "Contributor's full name");
    beginSection("Amounts");
    addField(spousalAmount, "spousalAmount", "", "Withdrawals from spousal plans (T4RSP)");
    addField(spousalContributions, "spousalContributions", "", "Contributions by the spouse in 2022 to 2024");
    addField(rrifAmount, "rrifAmount", "", "Spousal RRIF payments");
    addField(rrifMinimum, "rrifMinimum", "", "Minimum amount of the RRIF");
    addField(taxableAmount, "taxableAmount", "", "Amount the contributor includes", FD_Calculated);
    addField(contributorRrifAmount, "contributorRrifAmount", "", "RRIF amount the contributor includes", FD_Calculated);
    addField(ownRrifAmount, "ownRrifAmount", "", "RRIF amount this person includes", FD_Calculated);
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
    taxableAmount = qBound(0.0, spousalContributions.value(), qMax(0.0, spousalAmount.value()));
    const double overMinimum = qMax(0.0, rrifAmount - rrifMinimum);
    contributorRrifAmount = qMin(overMinimum, qMax(0.0, spousalContributions - taxableAmount));
    ownRrifAmount = qMax(0.0, rrifAmount - contributorRrifAmount);
    return true;
}
