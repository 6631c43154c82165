#include "CProvincialTaxManager.h"

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province) : m_eProvince(province) {}

CProvincialTaxManager::~CProvincialTaxManager() = default;

ENUMTYPE_PROVINCE CProvincialTaxManager::province() const { return m_eProvince; }

void CProvincialTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *, TaxData_Sch5 *) {}
void CProvincialTaxManager::SyncDepInfo(ENUMTYPE_FORM, DependantInfoStruct *) {}
void CProvincialTaxManager::SyncDepSelAcrossMultiProvinces(int, TaxData_T1New *) {}

CTaxData_Form *CProvincialTaxManager::NewFormData(ENUMTYPE_FORM, bool) { return nullptr; }
bool CProvincialTaxManager::FreeFormData(CTaxData_Form *, bool) { return false; }
int CProvincialTaxManager::ActivateForm(ENUMTYPE_FORM, unsigned int *, std::list<BaseTaxPage *> &) { return 0; }
ENUMTYPE_FORM CProvincialTaxManager::FindRelatedForm1(ENUMTYPE_FORM) { return 0; }

CTaxData_Form *CProvincialTaxManager::NewWizardData() { return nullptr; }
// Nothing held, so nothing stands in the way.
bool CProvincialTaxManager::FreeWizardData() { return true; }
void CProvincialTaxManager::ReadDataFromWizards() {}
void CProvincialTaxManager::WriteDataToWizards() {}

void CProvincialTaxManager::CalcLoggingCredit(TaxData_T1New *) {}
void CProvincialTaxManager::CalcProvCredit(TaxData_T1New *, TaxData_T2203 *, TaxData_Sch5 *,
                                           const std::list<TaxData_T2209_2036 *> &) {}
void CProvincialTaxManager::ExchangeDataBeforeCalc(bool, int, TaxData_T1New *) {}
void CProvincialTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *, TaxData_Sch2 *, TaxData_Sch3 *,
                                                       TaxData_WS_D1 *, TaxData_Sch5 *, TaxData_Sch9 *,
                                                       TaxData_Sch11 *, TaxData_T1206New *,
                                                       const std::list<TaxData_T2209_2036 *> &,
                                                       TaxData_T691New *, CTaxData_T1219 *) {}
void CProvincialTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *, TaxData_T2203 *, TaxData_Sch2 *,
                                                      TaxData_Sch3 *, TaxData_Sch9 *, TaxData_T1206New *,
                                                      const std::list<TaxData_T2209_2036 *> &,
                                                      TaxData_T691New *, CTaxData_T1219 *, TaxData_T2017New *) {}
int CProvincialTaxManager::beforeCalcFormData(int, CTaxData_Form *) { return 0; }
int CProvincialTaxManager::afterCalcFormData(int, CTaxData_Form *) { return 0; }
void CProvincialTaxManager::CalcBenefit(bool, TaxData_T1New *, TaxData_T1KSNew *) {}

void CProvincialTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *) {}
void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *) {}
void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager *) {}

int CProvincialTaxManager::IsEligibleForElectronicFile() { return 0; }

bool CProvincialTaxManager::getProvAmountClaimed(int, double &) { return false; }
bool CProvincialTaxManager::getProvAmountClaimed(int, int &) { return false; }
bool CProvincialTaxManager::getProvAmountClaimed(int, CString &) { return false; }
bool CProvincialTaxManager::setProvAmountClaimed(int, double) { return false; }

int CProvincialTaxManager::Validate(std::list<CString> &, TaxData_T1New *, TaxData_Sch2 *, TaxData_Sch5 *,
                                    TaxData_Sch9 *, TaxData_Sch11 *, TaxData_T691New *, TaxData_T1206New *)
{
    return 0;
}
int CProvincialTaxManager::ValidateWithCoupled(std::list<CString> &, CProvincialTaxManager *) { return 0; }
void CProvincialTaxManager::AnyMsgBeforeNetfile(TaxData_T1New *, TaxData_Sch11 *, std::list<CString> &) {}
void CProvincialTaxManager::UpdateT1KST2203(TaxData_T1KSNew *, TaxData_T2203 *, TaxData_Sch5 *, TaxData_Sch9 *) {}

int CProvincialTaxManager::GetIncomeThresholds(std::list<double> &) { return 0; }
bool CProvincialTaxManager::IsNonRefTaxCreditAllUsed() { return false; }
