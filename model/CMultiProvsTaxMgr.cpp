#include "CMultiProvsTaxMgr.h"
#include <QLibrary>
#include "CProvincialTaxManager.h"

CMultiProvsTaxMgr::CMultiProvsTaxMgr(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *deps)
    : m_eMode(mode), m_pDeps(deps)
{
}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr()
{
    FreeData();
}

// Plug-in loading comes with the plug-in base; until then no jurisdiction has
// a manager and every fan-out answers none.
CProvincialTaxManager *CMultiProvsTaxMgr::getProvMgr(ENUMTYPE_PROVINCE, bool) { return nullptr; }
CTaxData_Form *CMultiProvsTaxMgr::NewFormData(ENUMTYPE_FORM, bool) { return nullptr; }
bool CMultiProvsTaxMgr::FreeFormData(CTaxData_Form *, bool) { return false; }
ENUMTYPE_FORM CMultiProvsTaxMgr::FindRelatedForm1(ENUMTYPE_FORM) { return 0; }
CTaxData_Form *CMultiProvsTaxMgr::NewWizardData() { return nullptr; }
bool CMultiProvsTaxMgr::FreeWizardData() { return true; }
void CMultiProvsTaxMgr::setTaxFormInfo(TaxData_T1New *, TaxData_Sch5 *) {}
void CMultiProvsTaxMgr::ExchangeDataBeforeCalc(bool, int, TaxData_T1New *) {}
void CMultiProvsTaxMgr::ReadDataFromWizards() {}
void CMultiProvsTaxMgr::WriteDataToWizards() {}
int CMultiProvsTaxMgr::GetIncomeThresholds(std::list<double> &) { return 0; }
bool CMultiProvsTaxMgr::getProvAmountClaimed(int, double &) { return false; }
bool CMultiProvsTaxMgr::setProvAmountClaimed(int, double) { return false; }
void CMultiProvsTaxMgr::ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr *) {}
void CMultiProvsTaxMgr::ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr *) {}
void CMultiProvsTaxMgr::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr *) {}

void CMultiProvsTaxMgr::FreeData()
{
    for (int i = 0; i < PROV_SLOT_COUNT; ++i) {
        m_managers[i] = nullptr;
        if (m_libs[i]) {
            m_libs[i]->unload();
            delete m_libs[i];
            m_libs[i] = nullptr;
        }
    }
}

// ---- fan-outs of the calculation steps ----

void CMultiProvsTaxMgr::CalcLoggingCredit(TaxData_T1New *t1)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->CalcLoggingCredit(t1);
}

void CMultiProvsTaxMgr::CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3,
                                                   TaxData_WS_D1 *wsd1, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9,
                                                   TaxData_Sch11 *sch11, TaxData_T1206New *t1206,
                                                   const std::list<TaxData_T2209_2036 *> &t2209s,
                                                   TaxData_T691New *t691, CTaxData_T1219 *t1219)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->CalcProvTax_BeforeExchData(t1, sch2, sch3, wsd1, sch5, sch9, sch11, t1206, t2209s, t691, t1219);
}

void CMultiProvsTaxMgr::CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch2 *sch2,
                                                  TaxData_Sch3 *sch3, TaxData_Sch9 *sch9, TaxData_T1206New *t1206,
                                                  const std::list<TaxData_T2209_2036 *> &t2209s,
                                                  TaxData_T691New *t691, CTaxData_T1219 *t1219,
                                                  TaxData_T2017New *t2017)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->CalcProvTax_AfterExchData(t1, t2203, sch2, sch3, sch9, t1206, t2209s, t691, t1219, t2017);
}

void CMultiProvsTaxMgr::beforeCalcFormData(int step, CTaxData_Form *form)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->beforeCalcFormData(step, form);
}

void CMultiProvsTaxMgr::afterCalcFormData(int step, CTaxData_Form *form)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->afterCalcFormData(step, form);
}

void CMultiProvsTaxMgr::CalcProvCredit(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                                       const std::list<TaxData_T2209_2036 *> &t2209s)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->CalcProvCredit(t1, t2203, sch5, t2209s);
}

void CMultiProvsTaxMgr::CalcBenefit(bool isSpouse, TaxData_T1New *t1, TaxData_T1KSNew *summary)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->CalcBenefit(isSpouse, t1, summary);
}

void CMultiProvsTaxMgr::UpdateT1KST2203(TaxData_T1KSNew *summary, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                                        TaxData_Sch9 *sch9)
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            m->UpdateT1KST2203(summary, t2203, sch5, sch9);
}
