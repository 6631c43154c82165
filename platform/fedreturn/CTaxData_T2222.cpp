#include "CTaxData_T2222.h"
#include "CFormTestValues.h"

CTaxData_T2222::CTaxData_T2222() : CTaxData_Form(FROM_FORM, 49)
{
    beginSection("Residency");
    addField(daysZoneA, "daysZoneA", "", "Days resided in a prescribed northern zone");
    addField(daysZoneB, "daysZoneB", "", "Days resided in a prescribed intermediate zone");
    addField(daysAdditionalA, "daysAdditionalA", "", "Days of the additional residency amount (northern zone)");
    addField(daysAdditionalB, "daysAdditionalB", "", "Days of the additional residency amount (intermediate zone)");
    addField(nontaxableBenefit, "nontaxableBenefit", "", "Non-taxable board and lodging benefits");
    addField(netIncome, "netIncome", "23600", "Net income", FD_Hidden);
    beginSection("Travel");
    addField(travelBenefit, "travelBenefit", "", "Taxable travel benefits (T4 amount D)", FD_Hidden);
    addField(travelBenefitT4A, "travelBenefitT4A", "", "Taxable travel benefits (T4A box 124)", FD_Hidden);
    addField(travelDeduction, "travelDeduction", "", "Travel deduction claimed");
    beginSection("Deduction");
    addField(residencyDeduction, "residencyDeduction", "", "Residency deduction", FD_Calculated);
    addField(result, "result", "25500", "Northern residents deductions", FD_Calculated);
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
    residencyDeduction = qMin(qMax(0.0, zoneA + zoneB - nontaxableBenefit), qMax(0.0, netIncome * 0.2));
    const double travel = qMin(travelDeduction.value(), travelBenefit + travelBenefitT4A);
    result = residencyDeduction + qMax(0.0, travel);
    return true;
}
