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
CTaxData_Form *CMultiProvsTaxMgr::NewFormDataForProv(ENUMTYPE_PROVINCE, ENUMTYPE_FORM) { return nullptr; }
void CMultiProvsTaxMgr::SetTaxReturnDefaultValues(TaxData_T1New *, TaxData_Sch5 *) {}

void CMultiProvsTaxMgr::GetActiveProvinces(std::list<unsigned int> &out) const
{
    for (int i = 0; i < PROV_SLOT_COUNT; ++i)
        if (m_managers[i])
            out.push_back(unsigned(i));
}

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
