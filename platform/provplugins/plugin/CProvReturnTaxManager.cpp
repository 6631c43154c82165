#include "CProvReturnTaxManager.h"
#include "CProvTaxForm.h"
#include "CProvTuitionForm.h"
#include "CProvWizardData.h"
#include "NumberUtil.h"
#include "ProvJurisdiction.h"
#include "TaxData_T1New.h"
#include <cstring>

#ifndef PROV_PLUGIN_CODE
#error "PROV_PLUGIN_CODE must name the jurisdiction code of the library"
#endif

namespace {
// An amount of a form by its role, or else by its CRA line.
double formAmount(const CTaxData_Form *form, const char *role, const char *line)
{
    if (!form)
        return 0.0;
    if (const CBaseField *f = form->field(role))
        return f->kind() == FK_Float ? static_cast<const CFloatField *>(f)->value() : 0.0;
    for (const FieldDecl &d : form->fieldDecls())
        if (const CBaseField *f = form->fieldOf(d); std::strcmp(d.line, line) == 0 && f->kind() == FK_Float)
            return static_cast<const CFloatField *>(f)->value();
    return 0.0;
}

void setFormAmount(CTaxData_Form *form, const char *role, double v)
{
    if (form)
        form->setValue(QString::fromLatin1(role), v);
}
} // namespace

CProvReturnTaxManager::CProvReturnTaxManager(const ProvJurisdiction &j)
    : CProvincialTaxManager(j.code), m_j(j)
{
}

// The wizard record is the manager's own. Forms it made belong to the return
// until they are handed back, so they are left alone here.
CProvReturnTaxManager::~CProvReturnTaxManager()
{
    delete m_pWizard;
}

CProvTaxForm *CProvReturnTaxManager::taxForm() const
{
    for (CTaxData_Form *f : m_forms)
        if (f->getType() == m_j.s2Form)
            return static_cast<CProvTaxForm *>(f);
    return nullptr;
}

CProvTuitionForm *CProvReturnTaxManager::tuitionForm() const
{
    for (CTaxData_Form *f : m_forms)
        if (f->getType() == m_j.s11Form)
            return static_cast<CProvTuitionForm *>(f);
    return nullptr;
}

double CProvReturnTaxManager::tuitionCarryForward() const
{
    const CProvTuitionForm *t = tuitionForm();
    return t ? double(t->carryForward) : m_dTuitionCF;
}

CTaxData_Form *CProvReturnTaxManager::NewFormData(ENUMTYPE_FORM type, bool)
{
    CTaxData_Form *f = nullptr;
    if (type == m_j.s2Form) {
        f = new CProvTaxForm(m_j);
    } else if (type == m_j.s11Form) {
        auto *t = new CProvTuitionForm(m_j);
        t->carryForward = m_dTuitionCF;
        t->Calculate();
        f = t;
    }
    if (f) {
        f->setMainTaxProvince(m_j.code);
        m_forms.insert(f);
    }
    return f;
}

bool CProvReturnTaxManager::FreeFormData(CTaxData_Form *form, bool)
{
    auto it = m_forms.find(form);
    if (it == m_forms.end())
        return false;
    if (form->getType() == m_j.s11Form)
        m_dTuitionCF = static_cast<CProvTuitionForm *>(form)->carryForward;
    m_forms.erase(it);
    delete form;
    return true;
}

ENUMTYPE_FORM CProvReturnTaxManager::FindRelatedForm1(ENUMTYPE_FORM type)
{
    switch (type) {
    case 3: return m_j.s2Form;   // Schedule 2
    case 11: return m_j.s11Form; // Schedule 11
    default: return 0;
    }
}

CTaxData_Form *CProvReturnTaxManager::NewWizardData()
{
    if (!m_pWizard)
        m_pWizard = new CProvWizardData();
    return m_pWizard;
}

bool CProvReturnTaxManager::FreeWizardData()
{
    delete m_pWizard;
    m_pWizard = nullptr;
    return true;
}

void CProvReturnTaxManager::WriteDataToWizards()
{
    if (!m_pWizard)
        return;
    m_pWizard->tuitionCarryForward = tuitionCarryForward();
    const CProvTaxForm *tax = taxForm();
    m_pWizard->spouseTransfer = tax ? double(tax->spouseTransfer) : 0.0;
}

void CProvReturnTaxManager::ReadDataFromWizards()
{
    if (!m_pWizard)
        return;
    setProvAmountClaimed(FIELD_TUITION_CARRY_FORWARD, m_pWizard->tuitionCarryForward);
    if (CProvTaxForm *tax = taxForm())
        tax->spouseTransfer = m_pWizard->spouseTransfer;
}

void CProvReturnTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5)
{
    setTaxFormInfo(t1, sch5);
}

void CProvReturnTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *, TaxData_Sch3 *,
                                                       TaxData_WS_D1 *, TaxData_Sch5 *, TaxData_Sch9 *,
                                                       TaxData_Sch11 *, TaxData_T1206New *,
                                                       const std::list<TaxData_T2209_2036 *> &,
                                                       TaxData_T691New *, CTaxData_T1219 *)
{
    m_dTaxable = qMax(0.0, formAmount(t1, "taxableIncome", "26000"));
}

void CProvReturnTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch2 *,
                                                      TaxData_Sch3 *, TaxData_Sch9 *, TaxData_T1206New *,
                                                      const std::list<TaxData_T2209_2036 *> &,
                                                      TaxData_T691New *, CTaxData_T1219 *, TaxData_T2017New *)
{
    if (t1)
        m_dTaxable = qMax(0.0, formAmount(t1, "taxableIncome", "26000"));
    CProvTuitionForm *tuition = tuitionForm();
    const double tuitionAvailable = tuition ? (tuition->Calculate(), double(tuition->available)) : 0.0;
    if (CProvTaxForm *tax = taxForm()) {
        const double claimed = tax->CalculateTax(m_dTaxable, tuitionAvailable);
        if (tuition)
            tuition->setClaimed(claimed);
        m_dTaxBeforeCredits = tax->taxOnIncome;
        m_dCredits = tax->credits;
        m_dTax = tax->provincialTax;
    } else {
        // Without its form the jurisdiction still taxes the income, with the
        // basic personal amount as its only credit.
        m_dTaxBeforeCredits = m_dTaxable * m_j.rate;
        m_dCredits = m_j.basicAmount * m_j.rate;
        m_dTax = qMax(0.0, m_dTaxBeforeCredits - m_dCredits);
    }
    setFormAmount(t1, "provincialTax", m_dTax);
}

bool CProvReturnTaxManager::getProvAmountClaimed(int field, double &value)
{
    switch (field) {
    case FIELD_TUITION_CARRY_FORWARD: value = tuitionCarryForward(); return true;
    case FIELD_PROVINCIAL_TAX: value = m_dTax; return true;
    default: return false;
    }
}

// Field 0: the jurisdiction code.
bool CProvReturnTaxManager::getProvAmountClaimed(int field, int &value)
{
    if (field != 0)
        return false;
    value = m_j.code;
    return true;
}

// Field 0: the jurisdiction's short code.
bool CProvReturnTaxManager::getProvAmountClaimed(int field, CString &value)
{
    if (field != 0)
        return false;
    value = m_j.shortCode;
    return true;
}

bool CProvReturnTaxManager::setProvAmountClaimed(int field, double value)
{
    if (field != FIELD_TUITION_CARRY_FORWARD)
        return false;
    m_dTuitionCF = value;
    if (CProvTuitionForm *t = tuitionForm()) {
        t->carryForward = value;
        t->Calculate();
    }
    return true;
}

int CProvReturnTaxManager::Validate(std::list<CString> &out, TaxData_T1New *, TaxData_Sch2 *, TaxData_Sch5 *,
                                    TaxData_Sch9 *, TaxData_Sch11 *, TaxData_T691New *, TaxData_T1206New *)
{
    int n = 0;
    if (isPresent(-tuitionCarryForward())) {
        out.push_back(CString::Formatted("%s: the unused tuition amount from previous years cannot be negative.",
                                         m_j.name));
        ++n;
    }
    if (const CProvTaxForm *tax = taxForm())
        if (isPresent(-tax->spouseTransfer)) {
            out.push_back(CString::Formatted("%s: the amount transferred from your spouse cannot be negative.",
                                             m_j.name));
            ++n;
        }
    return n;
}

int CProvReturnTaxManager::GetIncomeThresholds(std::list<double> &out)
{
    out.push_back(m_j.basicAmount);
    return 1;
}

// True when the tax before credits absorbs every credit of the jurisdiction.
bool CProvReturnTaxManager::IsNonRefTaxCreditAllUsed()
{
    return !isPresent(m_dCredits - m_dTaxBeforeCredits);
}

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    const ProvJurisdiction *j = findProvJurisdiction(PROV_PLUGIN_CODE);
    return j ? new CProvReturnTaxManager(*j) : nullptr;
}
