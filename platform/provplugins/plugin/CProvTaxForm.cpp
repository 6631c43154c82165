#include "CProvTaxForm.h"
#include "ProvJurisdiction.h"

CProvTaxForm::CProvTaxForm(const ProvJurisdiction &j) : CTaxData_Form(FROM_FORM, qint16(j.s2Form)), m_j(j)
{
    registerFields([this](FieldTable &ft) {
        CPROVTAXFORM_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    ratePct = j.rate * 100.0;
    basicAmount = j.basicAmount;
}

double CProvTaxForm::CalculateTax(double taxable, double tuitionAvailable)
{
    taxableIncome = qMax(0.0, taxable);
    ratePct = m_j.rate * 100.0;
    basicAmount = m_j.basicAmount;
    taxOnIncome = taxableIncome * m_j.rate;
    const double otherBase = basicAmount + qMax(0.0, double(spouseTransfer));
    // Tuition is claimed only as far as the tax left needs it.
    const double room = qMax(0.0, taxableIncome - otherBase);
    tuitionClaimed = qMin(qMax(0.0, tuitionAvailable), room);
    credits = (otherBase + tuitionClaimed) * m_j.rate;
    provincialTax = qMax(0.0, taxOnIncome - credits);
    return tuitionClaimed;
}

void CProvTaxForm::Calculate()
{
    CalculateTax(taxableIncome, tuitionClaimed);
}

void CProvTaxForm::GetDisplayName(CString &out)
{
    out = CString::Formatted("%s tax", m_j.name);
}
