#pragma once
// The base of every jurisdiction plug-in. A plug-in library exports
// "GetTaxManager" (no arguments), which returns a new object of a subclass;
// the return's plug-in manager keeps it, calls the operations below and
// deletes it. Every operation has a default that does nothing and answers
// null, 0 or false, so a plug-in overrides only what its jurisdiction needs.
#include <list>
#include "CString.h"
#include "TaxEnums.h"

class BaseTaxPage;
class CTaxData_Form;
class CTaxData_T1219;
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

class CProvincialTaxManager
{
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province = PROV_NONE);
    virtual ~CProvincialTaxManager();
    CProvincialTaxManager(const CProvincialTaxManager &) = delete;
    CProvincialTaxManager &operator=(const CProvincialTaxManager &) = delete;

    void setDepInfo(DependantInfoStruct *deps) { m_pDeps = deps; }
    DependantInfoStruct *getDepInfo() const { return m_pDeps; }
    void setTaxFormInfo(TaxData_T1New *t1, TaxData_Sch5 *sch5)
    {
        m_pT1 = t1;
        m_pSch5 = sch5;
    }
    TaxData_T1New *getT1() const { return m_pT1; }
    TaxData_Sch5 *getSch5() const { return m_pSch5; }

    // The jurisdiction this manager serves.
    virtual ENUMTYPE_PROVINCE province() const;

    virtual void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5);
    virtual void SyncDepInfo(ENUMTYPE_FORM type, DependantInfoStruct *deps);
    virtual void SyncDepSelAcrossMultiProvinces(int selection, TaxData_T1New *t1);

    // Forms of the jurisdiction: a new object the caller owns until it hands
    // it back through FreeFormData (true when this manager made it and
    // deleted it).
    virtual CTaxData_Form *NewFormData(ENUMTYPE_FORM type, bool append);
    virtual bool FreeFormData(CTaxData_Form *form, bool flag);
    // 0 when nothing was done.
    virtual int ActivateForm(ENUMTYPE_FORM type, unsigned int *id, std::list<BaseTaxPage *> &pages);
    // The jurisdiction's form tied to a federal form; 0 for none.
    virtual ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM type);

    // The jurisdiction's wizard record, kept by the manager until FreeWizardData.
    virtual CTaxData_Form *NewWizardData();
    virtual bool FreeWizardData();
    virtual void ReadDataFromWizards();
    virtual void WriteDataToWizards();

    virtual void CalcLoggingCredit(TaxData_T1New *t1);
    virtual void CalcProvCredit(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                                const std::list<TaxData_T2209_2036 *> &t2209s);
    virtual void ExchangeDataBeforeCalc(bool isSpouse, int step, TaxData_T1New *t1);
    virtual void CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3,
                                            TaxData_WS_D1 *wsd1, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9,
                                            TaxData_Sch11 *sch11, TaxData_T1206New *t1206,
                                            const std::list<TaxData_T2209_2036 *> &t2209s,
                                            TaxData_T691New *t691, CTaxData_T1219 *t1219);
    virtual void CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch2 *sch2,
                                           TaxData_Sch3 *sch3, TaxData_Sch9 *sch9, TaxData_T1206New *t1206,
                                           const std::list<TaxData_T2209_2036 *> &t2209s,
                                           TaxData_T691New *t691, CTaxData_T1219 *t1219,
                                           TaxData_T2017New *t2017);
    virtual int beforeCalcFormData(int step, CTaxData_Form *form);
    virtual int afterCalcFormData(int step, CTaxData_Form *form);
    virtual void CalcBenefit(bool isSpouse, TaxData_T1New *t1, TaxData_T1KSNew *summary);

    // Coupled returns: the spouse's manager of the same jurisdiction.
    virtual void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *spouse);
    virtual void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse);
    virtual void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager *spouse);

    // 0 when the jurisdiction has no objection to electronic filing.
    virtual int IsEligibleForElectronicFile();

    // Amounts of the jurisdiction by field number; false when unknown.
    virtual bool getProvAmountClaimed(int field, double &value);
    virtual bool getProvAmountClaimed(int field, int &value);
    virtual bool getProvAmountClaimed(int field, CString &value);
    virtual bool setProvAmountClaimed(int field, double value);

    // Append findings; the result is the number appended.
    virtual int Validate(std::list<CString> &out, TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch5 *sch5,
                         TaxData_Sch9 *sch9, TaxData_Sch11 *sch11, TaxData_T691New *t691,
                         TaxData_T1206New *t1206);
    virtual int ValidateWithCoupled(std::list<CString> &out, CProvincialTaxManager *spouse);
    virtual void AnyMsgBeforeNetfile(TaxData_T1New *t1, TaxData_Sch11 *sch11, std::list<CString> &out);
    virtual void UpdateT1KST2203(TaxData_T1KSNew *summary, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                                 TaxData_Sch9 *sch9);

    // Appends the jurisdiction's income thresholds; the result is their number.
    virtual int GetIncomeThresholds(std::list<double> &out);
    virtual bool IsNonRefTaxCreditAllUsed();

protected:
    DependantInfoStruct *m_pDeps = nullptr;
    TaxData_T1New *m_pT1 = nullptr;
    TaxData_Sch5 *m_pSch5 = nullptr;

private:
    ENUMTYPE_PROVINCE m_eProvince;
};

// The factory every plug-in library exports under this name.
typedef CProvincialTaxManager *(*GetTaxManagerFunc)();
