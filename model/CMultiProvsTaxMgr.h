#pragma once
// The jurisdiction plug-ins of one person's return: at most one manager per
// code 0..13, loaded on demand from the installation's library folder, and the
// fan-out of provincial requests to the loaded managers.
//
// Every object a plug-in makes through this manager is remembered with the
// manager that made it, freed through that manager, and its library stays
// loaded until the last such object is gone (a reload or release while objects
// still live keeps their manager and library aside until then).
#include <QString>
#include <list>
#include <map>
#include "TaxEnums.h"

class BaseTaxPage;
class CProvincialTaxManager;
class CString;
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

    // The library file of the jurisdiction's plug-in; false when it has none.
    static bool getProvLibFilePath(ENUMTYPE_PROVINCE code, QString &path);
    CProvincialTaxManager *getProvMgr(ENUMTYPE_PROVINCE code, bool reload);
    void GetActiveProvinces(std::list<unsigned int> &out) const;
    CProvincialTaxManager *getModeOneProvMgr() const { return firstManager(); }
    void FreeData();
    void killAll() { FreeData(); }
    // Plug-in objects made here and not yet freed (forms and wizard records).
    int liveObjectCount() const { return int(m_objects.size()); }

    // ---- fan-out to every manager in index order ----
    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5);
    void setTaxFormInfo(TaxData_T1New *t1, TaxData_Sch5 *sch5);
    void CalcLoggingCredit(TaxData_T1New *t1);
    void CalcProvCredit(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                        const std::list<TaxData_T2209_2036 *> &t2209s);
    void ExchangeDataBeforeCalc(bool isSpouse, int step, TaxData_T1New *t1);
    void CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3, TaxData_WS_D1 *wsd1,
                                    TaxData_Sch5 *sch5, TaxData_Sch9 *sch9, TaxData_Sch11 *sch11,
                                    TaxData_T1206New *t1206, const std::list<TaxData_T2209_2036 *> &t2209s,
                                    TaxData_T691New *t691, CTaxData_T1219 *t1219);
    void CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3,
                                   TaxData_Sch9 *sch9, TaxData_T1206New *t1206,
                                   const std::list<TaxData_T2209_2036 *> &t2209s, TaxData_T691New *t691,
                                   CTaxData_T1219 *t1219, TaxData_T2017New *t2017);
    int beforeCalcFormData(int step, CTaxData_Form *form);
    int afterCalcFormData(int step, CTaxData_Form *form);
    void CalcBenefit(bool isSpouse, TaxData_T1New *t1, TaxData_T1KSNew *summary);
    void ReadDataFromWizards();
    void WriteDataToWizards();
    bool FreeWizardData();
    void Validate(std::list<CString> &out, TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch5 *sch5,
                  TaxData_Sch9 *sch9, TaxData_Sch11 *sch11, TaxData_T691New *t691, TaxData_T1206New *t1206);
    void UpdateT1KST2203(TaxData_T1KSNew *summary, TaxData_T2203 *t2203, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9);

    // ---- the first manager in index order ----
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM type);
    CTaxData_Form *NewWizardData();
    int GetIncomeThresholds(std::list<double> &out);
    bool IsNonRefTaxCreditAllUsed();
    // Offered to the manager that made the object, else to each in index order.
    bool FreeFormData(CTaxData_Form *form, bool flag);

    // ---- the manager of the main jurisdiction ----
    bool getProvAmountClaimed(int field, double &value);
    bool getProvAmountClaimed(int field, int &value);
    bool getProvAmountClaimed(int field, CString &value);
    bool setProvAmountClaimed(int field, double value);

    // ---- coupled (mode 0 only): this return's first manager and the spouse's ----
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr *spouse);
    void ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr *spouse);
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr *spouse);
    void ValidateWithCoupled(std::list<CString> &out, CMultiProvsTaxMgr *spouse);

    // The first non-zero answer; 0 when every manager has no objection.
    int IsEligibleForElectronicFile();
    // Mode 0: the first manager, then the manager of the form's own
    // jurisdiction; mode 1: the manager of the form's own jurisdiction.
    CTaxData_Form *NewFormData(ENUMTYPE_FORM type, bool append);
    // The manager of the code (loaded without reload when needed) makes the form.
    CTaxData_Form *NewFormDataForProv(ENUMTYPE_PROVINCE code, ENUMTYPE_FORM type);
    int ActivateForm(ENUMTYPE_FORM type, unsigned int *id, std::list<BaseTaxPage *> &pages);
    // Walks every manager's pre-filing warnings as Yes/No questions; false at the first No.
    bool AnyMsgBeforeNetfile(TaxData_T1New *t1, TaxData_Sch11 *sch11);

private:
    struct Plugin
    {
        CProvincialTaxManager *manager = nullptr;
        QLibrary *library = nullptr;
    };

    CProvincialTaxManager *firstManager() const;
    CProvincialTaxManager *mainManager() const;
    CTaxData_Form *track(CTaxData_Form *object, CProvincialTaxManager *maker, bool wizard);
    bool hasLiveObjects(const CProvincialTaxManager *maker) const;
    void releaseSlot(int code);
    void releaseRetiredIfDone();
    static void destroy(Plugin &p);

    CProvincialTaxManager *m_managers[PROV_SLOT_COUNT] = {};
    QLibrary *m_libs[PROV_SLOT_COUNT] = {};
    ENUM_MultiProvsTaxMgrMode m_eMode;
    ENUMTYPE_PROVINCE m_eMainProv = PROV_NONE;
    DependantInfoStruct *m_pDeps;

    struct Owner
    {
        CProvincialTaxManager *maker;
        bool wizard;
    };
    std::map<CTaxData_Form *, Owner> m_objects;
    // Managers taken out of their slot while objects they made still live.
    std::list<Plugin> m_retired;
};
