/*
 * Computes the northern residents deduction as a residency part, from day counts, plus a travel
 * part; neither part can fall below 0.
 */
#include "CTaxData_T2222.h"
#include "CFormTestValues.h"

CTaxData_T2222::CTaxData_T2222() : CTaxData_Form(FROM_FORM, 49)
{
    FT_REGISTER(CTAXDATA_T2222_FIELDS);
}

void CTaxData_T2222::Calculate()
{
    Calculate01();
}

void CTaxData_T2222::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    daysZoneA = 366;
    daysZoneB = 0;
    daysAdditionalA = 366;
    daysAdditionalB = 0;
    nontaxableBenefit = 0.0;
    netIncome = 60000.0;
    travelBenefit = 0.0;
    travelBenefitT4A = 0.0;
    travelDeduction = 0.0;
    Calculate();
}

bool CTaxData_T2222::Calculate01()
{
    // 2024: 11.00 a day basic and 11.00 a day additional; half in an intermediate zone.
    auto days = [](const CIntField &f) { return double(qBound(0, int(f), 366)); };
    const double zoneA = (days(daysZoneA) + days(daysAdditionalA)) * 11.0;
    const double zoneB = (days(daysZoneB) + days(daysAdditionalB)) * 11.0 * 0.5;
    // With 366 basic and 366 additional northern days, 732 x 11 = 8,052 stands, being under 20% of
    // a 60,000 net income, 12,000.
    residencyDeduction = qMin(qMax(0.0, zoneA + zoneB - nontaxableBenefit), qMax(0.0, netIncome * 0.2));
    // The claim counts only up to the taxable travel benefits; with none, it gives 0.
    const double travel = qMin(travelDeduction.value(), travelBenefit + travelBenefitT4A);
    result = residencyDeduction + qMax(0.0, travel);
    return true;
}
