#include "CMultiProvsTaxMgr.h"
#include <QLibrary>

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
