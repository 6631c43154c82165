#pragma once
// The jurisdiction plug-ins of one person's return: at most one manager per
// code 0..13, loaded on demand, and the fan-out of provincial requests.
#include <QString>
#include "TaxEnums.h"

#include <list>
#include "CString.h"

class CProvincialTaxManager;
class TaxData_T1New;
class TaxData_Sch5;
class CTaxData_Form;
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
    void FreeData();
    void killAll() { FreeData(); }

    // Fan-outs to the loaded plug-ins (none until plug-ins load).
    void setTaxFormInfo(TaxData_T1New *t1, TaxData_Sch5 *sch5);
    void ExchangeDataBeforeCalc(bool isSpouse, int step, TaxData_T1New *t1);
    void ReadDataFromWizards();
    void WriteDataToWizards();
    int GetIncomeThresholds(std::list<double> &out);
    bool getProvAmountClaimed(int field, double &value);
    bool setProvAmountClaimed(int field, double value);
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr *spouse);
    void ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr *spouse);
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr *spouse);

private:
    CProvincialTaxManager *m_managers[PROV_SLOT_COUNT] = {};
    QLibrary *m_libs[PROV_SLOT_COUNT] = {};
    ENUM_MultiProvsTaxMgrMode m_eMode;
    ENUMTYPE_PROVINCE m_eMainProv = PROV_NONE;
    DependantInfoStruct *m_pDeps;
};
