#pragma once
// The jurisdiction plug-ins of one person's return: at most one manager per
// code 0..13, loaded on demand, and the fan-out of provincial requests.
#include <QString>
#include <list>
#include "CString.h"
#include "TaxEnums.h"

class CProvincialTaxManager;
class CTaxData_Form;
class CTaxData_T1219;
class QLibrary;
class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T1KSNew;
class TaxData_T1New;
class TaxData_T2017New;
class TaxData_T2203;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_WS_D1;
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

    // ---- fan-outs of the calculation steps: every loaded manager in index order ----
    void CalcLoggingCredit(TaxData_T1New *t1);
    void CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3, TaxData_WS_D1 *wsd1,
                                    TaxData_Sch5 *sch5, TaxData_Sch9 *sch9, TaxData_Sch11 *sch11,
                                    TaxData_T1206New *t1206, const std::list<TaxData_T2209_2036 *> &t2209s,
                                    TaxData_T691New *t691, CTaxData_T1219 *t1219);
    void CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3,
                                   TaxData_Sch9 *sch9, TaxData_T1206New *t1206,
                                   const std::list<TaxData_T2209_2036 *> &t2209s, TaxData_T691New *t691,
                                   CTaxData_T1219 *t1219, TaxData_T2017New *t2017);
    void beforeCalcFormData(int step, CTaxData_Form *form);
    void afterCalcFormData(int step, CTaxData_Form *form);
    void CalcProvCredit(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                        const std::list<TaxData_T2209_2036 *> &t2209s);
    void CalcBenefit(bool isSpouse, TaxData_T1New *t1, TaxData_T1KSNew *summary);
    void UpdateT1KST2203(TaxData_T1KSNew *summary, TaxData_T2203 *t2203, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9);

private:
    CProvincialTaxManager *m_managers[PROV_SLOT_COUNT] = {};
    QLibrary *m_libs[PROV_SLOT_COUNT] = {};
    ENUM_MultiProvsTaxMgrMode m_eMode;
    ENUMTYPE_PROVINCE m_eMainProv = PROV_NONE;
    DependantInfoStruct *m_pDeps;
};
