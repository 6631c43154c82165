#include "CProvTuitionForm.h"
#include "ProvJurisdiction.h"

CProvTuitionForm::CProvTuitionForm(const ProvJurisdiction &j)
    : CTaxData_Form(FROM_FORM, qint16(j.s11Form)), m_j(j)
{
    FT_REGISTER(CPROVTUITIONFORM_FIELDS);
}

void CProvTuitionForm::Calculate()
{
    available = qMax(0.0, double(carryForward)) + qMax(0.0, double(currentAmount));
    claimed = qMin(double(claimed), double(available));
    remaining = available - claimed;
}

void CProvTuitionForm::setClaimed(double v)
{
    claimed = qMax(0.0, v);
    Calculate();
}

void CProvTuitionForm::GetDisplayName(CString &out)
{
    out = CString::Formatted("%s tuition", m_j.name);
}
