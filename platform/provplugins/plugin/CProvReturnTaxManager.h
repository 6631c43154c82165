#pragma once
// The manager of one jurisdiction's part of a return. One source serves every
// plug-in library; each library is built with its jurisdiction code and
// exports "GetTaxManager", which makes a manager for that code.
#include <set>
#include "CProvincialTaxManager.h"

class CProvTaxForm;
class CProvTuitionForm;
class CProvWizardData;
struct ProvJurisdiction;

class CProvReturnTaxManager : public CProvincialTaxManager
{
public:
    // Field numbers answered by getProvAmountClaimed / setProvAmountClaimed.
    enum : int {
        FIELD_TUITION_CARRY_FORWARD = 11001,
        FIELD_PROVINCIAL_TAX = 42800,
    };

    explicit CProvReturnTaxManager(const ProvJurisdiction &j);
    ~CProvReturnTaxManager() override;

    CTaxData_Form *NewFormData(ENUMTYPE_FORM type, bool append) override;
    bool FreeFormData(CTaxData_Form *form, bool flag) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM type) override;

    CTaxData_Form *NewWizardData() override;
    bool FreeWizardData() override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;

    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5) override;
    void CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3,
                                    TaxData_WS_D1 *wsd1, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9,
                                    TaxData_Sch11 *sch11, TaxData_T1206New *t1206,
                                    const std::list<TaxData_T2209_2036 *> &t2209s, TaxData_T691New *t691,
                                    CTaxData_T1219 *t1219) override;
    void CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch2 *sch2,
                                   TaxData_Sch3 *sch3, TaxData_Sch9 *sch9, TaxData_T1206New *t1206,
                                   const std::list<TaxData_T2209_2036 *> &t2209s, TaxData_T691New *t691,
                                   CTaxData_T1219 *t1219, TaxData_T2017New *t2017) override;

    bool getProvAmountClaimed(int field, double &value) override;
    bool getProvAmountClaimed(int field, int &value) override;
    bool getProvAmountClaimed(int field, CString &value) override;
    bool setProvAmountClaimed(int field, double value) override;

    int Validate(std::list<CString> &out, TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch5 *sch5,
                 TaxData_Sch9 *sch9, TaxData_Sch11 *sch11, TaxData_T691New *t691,
                 TaxData_T1206New *t1206) override;
    int GetIncomeThresholds(std::list<double> &out) override;
    bool IsNonRefTaxCreditAllUsed() override;

    const ProvJurisdiction &jurisdiction() const { return m_j; }
    // Provincial tax of the last calculation (also given as field 42800).
    double lastTax() const { return m_dTax; }
    // Forms this manager made and that were not handed back yet.
    int liveFormCount() const { return int(m_forms.size()); }

private:
    CProvTaxForm *taxForm() const;
    CProvTuitionForm *tuitionForm() const;
    double tuitionCarryForward() const;

    const ProvJurisdiction &m_j;
    std::set<CTaxData_Form *> m_forms;
    CProvWizardData *m_pWizard = nullptr;
    double m_dTuitionCF = 0;   // field 11001 while no tuition form exists
    double m_dTaxable = 0;
    double m_dTax = 0;
    double m_dTaxBeforeCredits = 0;
    double m_dCredits = 0;
};
