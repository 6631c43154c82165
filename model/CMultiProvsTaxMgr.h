#pragma once
// The jurisdiction plug-ins of one person's return: at most one manager per
// code 0..13, loaded on demand, and the fan-out of provincial requests.
#include <QString>
#include <list>
#include "TaxEnums.h"

class CProvincialTaxManager;
class CTaxData_Form;
class TaxData_Sch5;
class TaxData_T1New;
class QLibrary;
struct DependantInfoStruct;

class CMultiProvsTaxMgr
{
public:
    CMultiProvsTaxMgr(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *deps);
    virtual ~CMultiProvsTaxMgr();
    CMultiProvsTaxMgr(const CMultiProvsTaxMgr &) = delete;
    CMultiProvsTaxMgr &operator=(const CMultiProvsTaxMgr &) = delete;

    void setMainProvince(ENUMTYPE_PROVINCE p) { m_eMainProv = p; }
    ENUMTYPE_PROVINCE getMainProvince() const { return m_eMainProv; }
    ENUM_MultiProvsTaxMgrMode getMode() const { return m_eMode; }

    CProvincialTaxManager *getProvMgr(ENUMTYPE_PROVINCE code, bool reload);
    CTaxData_Form *NewFormData(ENUMTYPE_FORM type, bool append);
    bool FreeFormData(CTaxData_Form *form, bool flag);
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM type);
    CTaxData_Form *NewWizardData();
    bool FreeWizardData();
    // The manager of the code (loaded without reload when needed) makes the form.
    CTaxData_Form *NewFormDataForProv(ENUMTYPE_PROVINCE code, ENUMTYPE_FORM type);
    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *s5);
    void GetActiveProvinces(std::list<unsigned int> &out) const;
    void FreeData();
    void killAll() { FreeData(); }

private:
    CProvincialTaxManager *m_managers[PROV_SLOT_COUNT] = {};
    QLibrary *m_libs[PROV_SLOT_COUNT] = {};
    ENUM_MultiProvsTaxMgrMode m_eMode;
    ENUMTYPE_PROVINCE m_eMainProv = PROV_NONE;
    DependantInfoStruct *m_pDeps;
};
