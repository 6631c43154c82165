#include "CBenefitEstimates.h"
#include "CCalcFederal.h"
#include "CCalcFinish.h"
#include "CCalcIncome.h"
#include "CCalcNetIncome.h"
#include "CSummaryUpdate.h"
#include "TaxData_T1New.h"
#include "DependantInfoStruct.h"
#include "IndividualTaxData.h"
#include "CCalcHelpers.h"
#include "CCalcPrepare.h"
#include "CFormFactory.h"
#include "CNewFormPrefill.h"
#include "CSlipTotals.h"
#include "CWizardBridge.h"
#include "FormTypes.h"
#include "CImportLastYear.h"
#include "CMessageHook.h"
#include "CReturnFilePassword.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "MyDataStream.h"
#include "TaxData_T1MNew.h"
#include "TaxData_TaxNote.h"
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr int kFormT1 = 1;
constexpr int kFormT1Summary = 93;
constexpr int kFormT1159 = 161;
}

IndividualTaxData::IndividualTaxData(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *dependants)
    : m_provMgr(mode, dependants), m_pDeps(dependants)
{
}

IndividualTaxData::~IndividualTaxData()
{
    FreeData();
}

CTaxData_Form *IndividualTaxData::AllocFedFormData(ENUMTYPE_FORM type)
{
    return CFormFactory::AllocFedFormData(type);
}

CTaxData_Form *IndividualTaxData::AllocSlipData(ENUMTYPE_SLIP type)
{
    return CFormFactory::AllocSlipData(type);
}

TaxData_TaxNote *IndividualTaxData::AllocNoteData()
{
    return static_cast<TaxData_TaxNote *>(CFormFactory::AllocNoteData());
}

void IndividualTaxData::releaseForm(CTaxData_Form *form)
{
    if (form && !m_provMgr.FreeFormData(form, true))
        delete form;
}

void IndividualTaxData::FreeData()
{
    for (auto *it : m_forms) {
        releaseForm(it->pForm);
        delete it;
    }
    for (auto *it : m_slips) {
        delete it->pSlip;
        delete it;
    }
    for (auto *it : m_notes) {
        delete it->pNote;
        delete it;
    }
    for (auto *it : m_wizards) {
        if (it->type == 6)
            m_provMgr.FreeWizardData();
        else
            delete it->pData;
        delete it;
    }
    m_forms.clear();
    m_slips.clear();
    m_notes.clear();
    m_wizards.clear();
    m_provMgr.FreeData();
}

// ---- forms ----

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::NewFormDataItem(ENUMTYPE_FORM type, int id, bool append,
                                                              int sharedId, bool init)
{
    CTaxData_Form *form = AllocFedFormData(type);
    if (!form)
        form = m_provMgr.NewFormData(type, append);
    if (!form)
        return nullptr;
    form->setCoupledReturn(m_bCoupled);
    if (const FormInfoRecord *info = getFormInfo(type); info && info->bDependants)
        form->SetDependantInfo(m_pDeps);
    auto *item = new STRUCT_FORMDATA_ITEM_2004;
    item->type = type;
    item->id = takeId(id);
    item->sharedId = sharedId;
    item->pForm = form;
    if (append)
        m_forms.push_back(item);
    if (init)
        InitNewFormData(form);
    return item;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::singleFormItem(ENUMTYPE_FORM type) const
{
    STRUCT_FORMDATA_ITEM_2004 *found = nullptr;
    for (auto *it : m_forms) {
        if (it->type != type)
            continue;
        if (found)
            return nullptr; // several of a type count as missing
        found = it;
    }
    return found;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::GetFormDataItem(ENUMTYPE_FORM type, bool create)
{
    if (STRUCT_FORMDATA_ITEM_2004 *it = singleFormItem(type))
        return it;
    if (!create || HasForm(type))
        return nullptr;
    return NewFormDataItem(type, GetNextUniqueID(), true, 0, true);
}

CTaxData_Form *IndividualTaxData::GetFormData(ENUMTYPE_FORM type, bool create)
{
    STRUCT_FORMDATA_ITEM_2004 *it = GetFormDataItem(type, create);
    return it ? it->pForm : nullptr;
}

void IndividualTaxData::GetFormDataList(ENUMTYPE_FORM type, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out)
{
    for (auto *it : m_forms)
        if (it->type == type)
            out.push_back(it);
}

bool IndividualTaxData::HasForm(ENUMTYPE_FORM type) const
{
    return std::any_of(m_forms.begin(), m_forms.end(), [type](auto *it) { return it->type == type; });
}

int IndividualTaxData::GetCountOfForm(ENUMTYPE_FORM type) const
{
    if (type == FORM_ALL)
        return int(m_forms.size());
    return int(std::count_if(m_forms.begin(), m_forms.end(), [type](auto *it) { return it->type == type; }));
}

CTaxData_Form *IndividualTaxData::GetMainFormData()
{
    STRUCT_FORMDATA_ITEM_2004 *it = singleFormItem(IsT1159Only() ? kFormT1159 : kFormT1);
    return it ? it->pForm : nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::FindFormItem(CTaxData_Form *form) const
{
    for (auto *it : m_forms)
        if (it->pForm == form)
            return it;
    return nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::FindFormItemById(int id) const
{
    for (auto *it : m_forms)
        if (it->id == id)
            return it;
    return nullptr;
}

void IndividualTaxData::RemoveFormData(CTaxData_Form *form, bool fromList, bool withRelated)
{
    if (!form)
        return;
    if (!fromList) {
        releaseForm(form);
        return;
    }
    STRUCT_FORMDATA_ITEM_2004 *related = nullptr;
    if (withRelated) {
        if (ENUMTYPE_FORM rel = m_provMgr.FindRelatedForm1(form->getType()))
            related = singleFormItem(rel);
    }
    auto pos = std::find_if(m_forms.begin(), m_forms.end(), [form](auto *it) { return it->pForm == form; });
    if (pos != m_forms.end()) {
        STRUCT_FORMDATA_ITEM_2004 *item = *pos;
        m_forms.erase(pos);
        if (related == item)
            related = nullptr;
        releaseForm(item->pForm);
        delete item;
    }
    if (related)
        RemoveFormData(related->pForm, true, false);
}

bool IndividualTaxData::SetSharedForm(CTaxData_Form *form, int sharedId)
{
    STRUCT_FORMDATA_ITEM_2004 *it = FindFormItem(form);
    if (!it)
        return false;
    it->sharedId = sharedId;
    return true;
}

int IndividualTaxData::GetFormID(CTaxData_Form *form) const
{
    STRUCT_FORMDATA_ITEM_2004 *it = FindFormItem(form);
    return it ? it->id : 0;
}

int IndividualTaxData::GetSharedFormID(CTaxData_Form *form) const
{
    STRUCT_FORMDATA_ITEM_2004 *it = FindFormItem(form);
    return it ? it->sharedId : 0;
}

// ---- slips ----

STRUCT_SLIPDATA_ITEM_2004 *IndividualTaxData::NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId)
{
    CTaxData_Form *slip = AllocSlipData(type);
    if (!slip)
        return nullptr;
    auto *item = new STRUCT_SLIPDATA_ITEM_2004;
    item->type = type;
    item->id = takeId(id);
    item->sharedId = sharedId;
    item->pSlip = slip;
    m_slips.push_back(item);
    return item;
}

CTaxData_Form *IndividualTaxData::GetSlipData(ENUMTYPE_SLIP type, int id, bool create)
{
    for (auto *it : m_slips)
        if (it->type == type && it->id == id)
            return it->pSlip;
    if (!create)
        return nullptr;
    STRUCT_SLIPDATA_ITEM_2004 *item = NewSlipData(type, id, 0);
    return item ? item->pSlip : nullptr;
}

void IndividualTaxData::GetSlipDataList(ENUMTYPE_SLIP type, std::list<STRUCT_SLIPDATA_ITEM_2004 *> &out)
{
    for (auto *it : m_slips)
        if (it->type == type)
            out.push_back(it);
}

int IndividualTaxData::GetCountOfSlip(ENUMTYPE_SLIP type) const
{
    return int(std::count_if(m_slips.begin(), m_slips.end(), [type](auto *it) { return it->type == type; }));
}

void IndividualTaxData::RemoveSlipData(CTaxData_Form *slip)
{
    auto pos = std::find_if(m_slips.begin(), m_slips.end(), [slip](auto *it) { return it->pSlip == slip; });
    if (pos == m_slips.end())
        return;
    STRUCT_SLIPDATA_ITEM_2004 *item = *pos;
    m_slips.erase(pos);
    delete item->pSlip;
    delete item;
}

STRUCT_SLIPDATA_ITEM_2004 *IndividualTaxData::FindSlipItem(CTaxData_Form *slip) const
{
    for (auto *it : m_slips)
        if (it->pSlip == slip)
            return it;
    return nullptr;
}

STRUCT_SLIPDATA_ITEM_2004 *IndividualTaxData::FindSlipItemById(int id) const
{
    for (auto *it : m_slips)
        if (it->id == id)
            return it;
    return nullptr;
}

bool IndividualTaxData::SetSharedSlip(CTaxData_Form *slip, int sharedId)
{
    STRUCT_SLIPDATA_ITEM_2004 *it = FindSlipItem(slip);
    if (!it)
        return false;
    it->sharedId = sharedId;
    return true;
}

int IndividualTaxData::GetSlipID(CTaxData_Form *slip) const
{
    STRUCT_SLIPDATA_ITEM_2004 *it = FindSlipItem(slip);
    return it ? it->id : 0;
}

int IndividualTaxData::GetSharedSlipID(CTaxData_Form *slip) const
{
    STRUCT_SLIPDATA_ITEM_2004 *it = FindSlipItem(slip);
    return it ? it->sharedId : 0;
}

bool IndividualTaxData::HasSharedComponent()
{
    return std::any_of(m_slips.begin(), m_slips.end(), [](auto *it) { return it->pSlip->HasSharedComponent(); });
}

// ---- notes ----

STRUCT_NOTEDATA_ITEM_2004 *IndividualTaxData::NewNoteData(int id)
{
    auto *item = new STRUCT_NOTEDATA_ITEM_2004;
    item->id = takeId(id);
    item->pNote = AllocNoteData();
    m_notes.push_back(item);
    return item;
}

TaxData_TaxNote *IndividualTaxData::GetNoteData(int id, bool create)
{
    for (auto *it : m_notes)
        if (it->id == id)
            return it->pNote;
    return create ? NewNoteData(id)->pNote : nullptr;
}

void IndividualTaxData::RemoveNoteData(CTaxData_Form *note)
{
    auto pos = std::find_if(m_notes.begin(), m_notes.end(),
                            [note](auto *it) { return static_cast<CTaxData_Form *>(it->pNote) == note; });
    if (pos == m_notes.end())
        return;
    STRUCT_NOTEDATA_ITEM_2004 *item = *pos;
    m_notes.erase(pos);
    delete item->pNote;
    delete item;
}

// ---- wizard records ----

STRUCT_WIZDATA_ITEM_2004 *IndividualTaxData::NewWizData(ENUMTYPE_TAXWIZARD type)
{
    CTaxData_Form *data = nullptr;
    if (type >= 1 && type <= 5)
        data = CFormFactory::AllocWizardData(type);
    else if (type == 6)
        data = m_provMgr.NewWizardData();
    if (!data)
        return nullptr;
    auto *item = new STRUCT_WIZDATA_ITEM_2004;
    item->type = type;
    item->pData = data;
    m_wizards.push_back(item);
    data->setCoupledReturn(m_bCoupled);
    return item;
}

CTaxData_Form *IndividualTaxData::GetWizData(ENUMTYPE_TAXWIZARD type, bool create)
{
    for (auto *it : m_wizards)
        if (it->type == type)
            return it->pData;
    if (!create)
        return nullptr;
    STRUCT_WIZDATA_ITEM_2004 *item = NewWizData(type);
    return item ? item->pData : nullptr;
}

// ---- coupling, order, visitors ----

void IndividualTaxData::SetCoupledReturn(bool coupled)
{
    m_bCoupled = coupled;
    for (auto *it : m_forms)
        it->pForm->setCoupledReturn(coupled);
}

void IndividualTaxData::AdjustT1KSToFrontPage()
{
    auto pos = std::find_if(m_forms.begin(), m_forms.end(), [](auto *it) { return it->type == kFormT1Summary; });
    if (pos == m_forms.end() || pos == m_forms.begin())
        return;
    STRUCT_FORMDATA_ITEM_2004 *item = *pos;
    m_forms.erase(pos);
    m_forms.push_front(item);
}

bool IndividualTaxData::EnumTaxForms(CEnumTaxFormObj *v, void *context)
{
    v->begin(context);
    for (auto *it : m_forms)
        if (!v->doWork(it, context))
            break;
    return v->end(context);
}

bool IndividualTaxData::EnumTaxSlips(CEnumTaxSlipObj *v, void *context)
{
    v->begin(context);
    for (auto *it : m_slips)
        if (!v->doWork(it, context))
            break;
    return v->end(context);
}

void IndividualTaxData::EnumTaxNotes(CEnumTaxNoteObj *v, void *context)
{
    for (auto *it : m_notes)
        if (!v->doWork(it, context))
            break;
}

void IndividualTaxData::EnumTaxWizards(CEnumTaxWizardObj *v, void *context)
{
    for (auto *it : m_wizards)
        v->doWork(it, context);
}

// ---- copies and comparison ----

bool IndividualTaxData::softCopy(IndividualTaxData &other)
{
    m_iDataVersion = other.m_iDataVersion;
    m_iNextUniqueId = other.m_iNextUniqueId;
    if (m_iProvince != other.m_iProvince || m_forms.size() != other.m_forms.size()
        || m_slips.size() != other.m_slips.size() || m_notes.size() != other.m_notes.size())
        return false;
    for (auto a = m_forms.begin(), b = other.m_forms.begin(); a != m_forms.end(); ++a, ++b) {
        if ((*a)->type != (*b)->type)
            return false;
        (*a)->pForm->CopyFrom((*b)->pForm);
    }
    for (auto a = m_slips.begin(), b = other.m_slips.begin(); a != m_slips.end(); ++a, ++b) {
        if ((*a)->type != (*b)->type)
            return false;
        (*a)->pSlip->CopyFrom((*b)->pSlip);
    }
    for (auto a = m_notes.begin(), b = other.m_notes.begin(); a != m_notes.end(); ++a, ++b)
        (*a)->pNote->CopyFrom((*b)->pNote);
    return true;
}

IndividualTaxData &IndividualTaxData::operator=(IndividualTaxData &other)
{
    if (this == &other)
        return *this;
    FreeData();
    m_iDataVersion = other.m_iDataVersion;
    m_iNextUniqueId = other.m_iNextUniqueId;
    m_iProvince = other.m_iProvince;
    m_provMgr.setMainProvince(ENUMTYPE_PROVINCE(m_iProvince));
    m_provMgr.getProvMgr(ENUMTYPE_PROVINCE(m_iProvince), true);
    for (auto *it : other.m_forms) {
        if (STRUCT_FORMDATA_ITEM_2004 *n = NewFormDataItem(it->type, it->id, true, it->sharedId, true))
            n->pForm->CopyFrom(it->pForm);
    }
    for (auto *it : other.m_slips) {
        if (STRUCT_SLIPDATA_ITEM_2004 *n = NewSlipData(it->type, it->id, it->sharedId))
            n->pSlip->CopyFrom(it->pSlip);
    }
    for (auto *it : other.m_notes)
        NewNoteData(it->id)->pNote->CopyFrom(it->pNote);
    for (auto *it : other.m_wizards) {
        if (STRUCT_WIZDATA_ITEM_2004 *n = NewWizData(it->type))
            n->pData->CopyFrom(it->pData);
    }
    // The ID counter is the source's, not what the rebuilt items advanced it to.
    m_iNextUniqueId = other.m_iNextUniqueId;
    return *this;
}

bool IndividualTaxData::operator==(IndividualTaxData &other)
{
    if (m_forms.size() != other.m_forms.size() || m_slips.size() != other.m_slips.size()
        || m_notes.size() != other.m_notes.size())
        return false;
    for (auto *theirs : other.m_forms) {
        const bool multi = GetCountOfForm(theirs->type) > 1 || other.GetCountOfForm(theirs->type) > 1;
        bool matched = false;
        for (auto *mine : m_forms) {
            if (mine->type != theirs->type || (multi && mine->id != theirs->id))
                continue;
            if (!mine->pForm->IsDifferent(theirs->pForm)) {
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    for (auto *theirs : other.m_slips) {
        bool matched = false;
        for (auto *mine : m_slips)
            if (mine->type == theirs->type && mine->id == theirs->id && !mine->pSlip->IsDifferent(theirs->pSlip)) {
                matched = true;
                break;
            }
        if (!matched)
            return false;
    }
    for (auto *theirs : other.m_notes) {
        bool matched = false;
        for (auto *mine : m_notes)
            if (mine->id == theirs->id && !mine->pNote->IsDifferent(theirs->pNote)) {
                matched = true;
                break;
            }
        if (!matched)
            return false;
    }
    return true;
}

void IndividualTaxData::InitNewFormData(CTaxData_Form *form)
{
    CNewFormPrefill(*this).initNewForm(form);
}

// ---- calculation: driver entry, preamble, step 0 and automatic forms ----

int IndividualTaxData::Calculate(bool fromWizard, int changedType, EnumCalculateStep step, bool isSpouse)
{
    CCalcPrepare prep(*this);
    if (!prep.preamble(step))
        return 0; // a T1159-only return, or a step above 6
    switch (step) {
    case CalcStep_Prepare: return prep.step0(fromWizard, changedType);
    case CalcStep_Income: return CalcStep1Income(fromWizard, changedType);
    case CalcStep_TaxableIncome: return CalcStep2TaxableIncome();
    case CalcStep_SpouseCredits: return CalcStep3SpouseCredits();
    case CalcStep_FederalTax: return CalcStep4FederalTax();
    case CalcStep_ProvincialTax: return CalcStep5ProvincialTax(isSpouse);
    case CalcStep_Finish: return CalcStep6Finish();
    }
    return 0;
}

int IndividualTaxData::_autoAddSomeForms() { return CCalcPrepare(*this).autoAddSomeForms(); }
int IndividualTaxData::_autoAddOneRelatedForm(ENUMTYPE_FORM type) { return CCalcPrepare(*this).autoAddRelatedForm(type); }
int IndividualTaxData::_autoCreateSch8RC381(int kind) { return CCalcPrepare(*this).autoCreateSch8RC381(kind); }
int IndividualTaxData::_autoRemoveSomeForms() { return CCalcPrepare(*this).autoRemoveSomeForms(); }
void IndividualTaxData::ExchangeDataBeforeCalc(bool fromWizard, int changedType)
{
    CCalcPrepare(*this).exchangeDataBeforeCalc(fromWizard, changedType);
}

void IndividualTaxData::setDayCounts(int daysInYear, int bankruptDays, int daysInCanada)
{
    m_iDaysInYear = daysInYear;
    m_iBankruptDays = bankruptDays;
    m_iDaysInCanada = daysInCanada;
}

// ---- calculation: T1159-only return, thresholds, optimisation hint ----

void IndividualTaxData::_calculateForT1159Purpose() { CCalcPrepare(*this).calculateT1159(); }
void IndividualTaxData::GetIncomeThresholds(std::list<double> &out) { CCalcPrepare(*this).incomeThresholds(out); }
void IndividualTaxData::GetSingleReturnOptimize(std::list<CString> &)
{
    // No hint is ever produced; the summary is only looked up.
    (void)GetFormData(kFormT1Summary, false);
}

// ---- calculation: slip totals ----

void IndividualTaxData::PrepareSlipsBeforeCalculate(STRUCT_SLIPDATA_CALCULATION &totals, std::set<ENUMTYPE_FORM> &forms)
{
    CSlipTotals(*this).prepare(totals, forms);
}

// ---- calculation helpers ----

double IndividualTaxData::getF50329(double cap) { return CCalcHelpers(*this).cppEarningsQuebec(cap); }
double IndividualTaxData::getF50339(double) { return CCalcHelpers(*this).cppEarnings(); }
void IndividualTaxData::CalculateT2209Adjust15Percent() { CCalcHelpers(*this).t2209Adjust15Percent(); }
void IndividualTaxData::CalculateT2209FedPart() { CCalcHelpers(*this).t2209FedPart(); }
void IndividualTaxData::CalculateT2209FromFedToProv() { CCalcHelpers(*this).t2209FromFedToProv(); }
void IndividualTaxData::PrepareT2209List(std::list<TaxData_T2209_2036 *> &out) { CCalcHelpers(*this).t2209List(out); }
double IndividualTaxData::CalculatedSelfEmpIncomeForF5532() { return CCalcHelpers(*this).selfEmploymentIncome(); }
double IndividualTaxData::CalcF5532ForSch6OrRefMedSupp(double amount)
{
    return CCalcHelpers(*this).selfEmploymentBeyondLines(amount);
}
double IndividualTaxData::CalculatedEarnedIncomeForT778() { return CCalcHelpers(*this).earnedIncomeForT778(); }
double IndividualTaxData::CalculateF5530ForT778() { return CCalcHelpers(*this).f5530ForT778(); }
void IndividualTaxData::_calculateT2203BusiIncome() { CCalcHelpers(*this).t2203BusinessIncome(); }
void IndividualTaxData::_calculateT1032_step1() { CCalcHelpers(*this).t1032Step1(); }
void IndividualTaxData::_calculateT1032_step2() { CCalcHelpers(*this).t1032Step2(); }
void IndividualTaxData::CalculateAdjustment() { CCalcHelpers(*this).minimumTaxMarkers(); }
void IndividualTaxData::syncMultiProvFromT2203() { (void)GetCountOfForm(FORM_T2203); }
void IndividualTaxData::SyncDepSelAcrossMultiProvinces(int selection, int jurisdiction)
{
    CCalcHelpers(*this).syncDependantSelection(selection, jurisdiction);
}
void IndividualTaxData::SyncDepInfo(int formType, DependantInfoStruct *)
{
    CCalcHelpers(*this).syncDependantInfo(formType);
}

// ---- wizard bridge ----

void IndividualTaxData::WriteDataToWizards(bool) { CWizardBridge(*this).writeAll(); }
void IndividualTaxData::ReadDataFromWizards(int type) { CWizardBridge(*this).read(type); }

// ---- new-form pre-fill and tax-preparer copy ----

void IndividualTaxData::CopyTaxPreparerInfo() { CNewFormPrefill(*this).copyTaxPreparerInfo(); }

void IndividualTaxData::setStringValueIfNotEmpty(CString &target, CString &value)
{
    if (!value.isEmpty())
        target = value;
}

// ---- steps 1-6: filled by the income steps ----

int IndividualTaxData::CalcStep1Income(bool fromWizard, int changedType)
{
    return CCalcIncome(*this).run(fromWizard, changedType);
}

int IndividualTaxData::CalcStep2TaxableIncome()
{
    CCalcNetIncome(*this).run();
    return 0;
}

int IndividualTaxData::CalcStep3SpouseCredits()
{
    CCalcFederal(*this).step3();
    return 0;
}

int IndividualTaxData::CalcStep4FederalTax()
{
    CCalcFederal(*this).step4();
    return 0;
}

int IndividualTaxData::CalcStep5ProvincialTax(bool isSpouse)
{
    CCalcFinish(*this).step5(isSpouse);
    return 0;
}

int IndividualTaxData::CalcStep6Finish()
{
    return CCalcFinish(*this).step6();
}

void IndividualTaxData::UpdateT1KS(bool first, IndividualTaxData *other)
{
    CSummaryUpdate(*this).run(first, other);
}

// ---- benefit estimates and the Schedule 6 hint ----

void IndividualTaxData::CalculateOtherBenefits(bool flag, IndividualTaxData *other)
{
    CBenefitEstimates::CalculateOtherBenefits(*this, flag, other);
}

bool IndividualTaxData::isFHSAEligible()
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(kFormT1, false));
    const int age = t1 ? t1->GetAge() : -1;
    return t1 && age >= 18 && age <= 71;
}

bool IndividualTaxData::hasS6Dependants() const
{
    return m_pDeps && m_pDeps->GetDepNumberBetweenAges(0, 18) >= 1;
}

bool IndividualTaxData::IsDisabled()
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(GetFormData(kFormT1, false));
    return t1 && t1->IsDisabled();
}

bool IndividualTaxData::MaySchedule6Needed()
{
    return CBenefitEstimates::maySchedule6Needed(*this);
}

bool IndividualTaxData::MaySchedule6Needed_v2()
{
    return CBenefitEstimates::maySchedule6NeededV2(*this);
}

// ---- return file ----

const char *const IndividualTaxData::kFileText = "crv24k7q2m9x5tb";

namespace {
constexpr int kVersionNotes = 65716;
constexpr int kVersionBarcode = 65777;
constexpr int kVersionFormIds = 65856;
constexpr int kVersionSlipShared = 65857;
constexpr int kVersionOpaque = 65866;
constexpr int kVersionReservedInt = 65989;
constexpr int kVersionPassword = 66034;
constexpr int kVersionBarcodeItems = 66064;
constexpr int kFormT1M = 102;
constexpr int kOldBarcodeLookahead = 3100;
const char kBarcodeFence[8] = {'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b'};
const QString kBoxTitle = QStringLiteral("Corvella 2020");
const QString kDamagedText =
    QStringLiteral("The file being opened may be damaged, please verify the data after opening.");
const QString kLaterVersionText = QStringLiteral(
    "The tax return file is prepared by a much later version of Corvella. Please use the right version of "
    "Corvella to open the tax return file.");

bool isRetiredType(int type)
{
    switch (type) {
    case 100: case 114: case 115: case 120: case 134: case 141:
        return true;
    default:
        return false;
    }
}
} // namespace

bool IndividualTaxData::isDataTypeSerializationSkipped(ENUMTYPE_FORM type) const
{
    if (isRetiredType(type))
        return true;
    if ((type == 19 || type == 22 || type == 33) && m_iTaxYear > 2007)
        return true;
    return IsFormExpired(type, 0);
}

bool IndividualTaxData::matchFilePassword(const CString &typed) const
{
    return CReturnFilePassword::matches(m_strPasswordStored, typed);
}

int IndividualTaxData::serialize(unsigned char purpose, MyDataStream &ar)
{
    return ar.IsStoring() ? writeRecord(ar) : readRecord(purpose, ar);
}

void IndividualTaxData::WriteBarcode(bool, MyDataStream &ar)
{
    ar << qint32(0);
}

void IndividualTaxData::ReadBarcode(MyDataStream &ar)
{
    qint32 size = 0;
    ar >> size;
    if (!ar.ok() || size < 1)
        return;
    if (!ar.skip(size))
        return;
    qint32 count = 0;
    ar >> count;
    if (!ar.ok() || count < 1)
        return;
    if (m_iDataVersion >= kVersionBarcodeItems) {
        // Each entry takes at least its size int.
        if (qint64(count) * 4 > ar.bytesLeft()) {
            ar.setCorrupt();
            return;
        }
        for (qint32 i = 0; i < count && ar.ok(); ++i) {
            qint32 n = 0;
            ar >> n;
            if (ar.ok() && n > 0)
                ar.skip(n);
        }
        return;
    }
    // Older records: resume at the first run of eight "b" bytes ahead.
    char buf[kOldBarcodeLookahead];
    const qint64 n = ar.peek(buf, kOldBarcodeLookahead);
    for (qint64 i = 0; i + 8 < n; ++i) {
        if (std::memcmp(buf + i, kBarcodeFence, 8) == 0) {
            ar.seek(ar.pos() + i);
            return;
        }
    }
}

int IndividualTaxData::writeRecord(MyDataStream &ar)
{
    AdjustT1KSToFrontPage();
    m_iDataVersion = kDataVersion;
    m_iTaxYear = 2024;
    ar << qint32(m_iDataVersion) << qint32(m_iTaxYear) << qint32(0) << qint32(m_iOpaque);

    // The password goes into the file only as a salted hash; a hash already
    // made for the same password is kept, so saving twice gives the same bytes.
    if (m_strPassword.isEmpty())
        m_strPasswordStored.clear();
    else if (!CReturnFilePassword::isHashed(m_strPasswordStored)
             || !CReturnFilePassword::matches(m_strPasswordStored, m_strPassword))
        m_strPasswordStored = CReturnFilePassword::hash(m_strPassword);
    m_strFileText = kFileText;
    m_reserved.setSlot(kSlotPassword, m_strPasswordStored);
    m_reserved.setSlot(kSlotFileText, m_strFileText);
    m_reserved.serialize(ar);

    ar << qint32(m_iNextUniqueId) << qint32(m_iProvince);
    ar << qint32(m_forms.size());
    for (auto *it : m_forms) {
        ar << qint32(it->type) << qint32(it->id) << qint32(it->sharedId);
        it->pForm->Serialize(m_iDataVersion, m_strFileText, ar);
    }
    ar << qint32(m_slips.size());
    for (auto *it : m_slips) {
        ar << qint32(it->type) << qint32(it->id) << qint32(it->sharedId);
        it->pSlip->Serialize(m_iDataVersion, m_strFileText, ar);
    }
    ar << qint32(m_notes.size());
    for (auto *it : m_notes) {
        ar << qint32(1) << qint32(it->id);
        it->pNote->Serialize(m_iDataVersion, m_strFileText, ar);
    }
    ar.writeRawData(kBarcodeFence, 8);
    WriteBarcode(true, ar);
    ar.writeRawData(kBarcodeFence, 8);
    return ar.ok() ? m_iDataVersion : kResultWriteFailed;
}

int IndividualTaxData::readRecord(unsigned char purpose, MyDataStream &ar)
{
    qint32 version = 0, year = 0;
    ar >> version >> year;
    m_iDataVersion = version;
    m_iTaxYear = year;
    // Floor division, so negative versions count as malformed too.
    if (!ar.ok() || (version >> 16) != 1) {
        CMessageHook::information(nullptr, kBoxTitle, kDamagedText);
        return 111;
    }
    if (version > kDataVersion) {
        CMessageHook::information(nullptr, kBoxTitle, kLaterVersionText);
        return 111;
    }
    qint32 v32 = 0;
    if (version >= kVersionReservedInt)
        ar >> v32;
    m_iOpaque = -100;
    if (version >= kVersionOpaque) {
        ar >> v32;
        m_iOpaque = v32;
    }
    if (!ar.ok() || !m_reserved.serialize(ar))
        return kResultDamaged;
    m_strPasswordStored = version >= kVersionPassword ? m_reserved.getSlot(kSlotPassword) : CString();
    m_strPassword.clear();
    m_strFileText = m_reserved.getSlot(kSlotFileText);

    qint32 nextId = 0, prov = 0;
    ar >> nextId >> prov;
    if (!ar.ok())
        return kResultDamaged;
    m_iNextUniqueId = nextId;
    m_iProvince = prov;
    m_provMgr.setMainProvince(ENUMTYPE_PROVINCE(prov));
    if (prov != PROV_NONE && prov < PROV_NR)
        return 119;
    m_provMgr.getProvMgr(ENUMTYPE_PROVINCE(prov), true);

    if (int r = readForms(version, ar); r != 0)
        return r;

    qint32 count = 0;
    // A slip entry takes at least its type and ID.
    if (!ar.readCount(count, 8))
        return kResultDamaged;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0, id = 0, shared = 0;
        ar >> type >> id;
        if (version >= kVersionSlipShared)
            ar >> shared;
        if (!ar.ok())
            return kResultDamaged;
        STRUCT_SLIPDATA_ITEM_2004 *item = NewSlipData(type, id, shared);
        if (!item)
            return -4;
        if (!item->pSlip->Serialize(version, m_strFileText, ar))
            return kResultDamaged;
    }

    if (version >= kVersionNotes) {
        if (!ar.readCount(count, 8))
            return kResultDamaged;
        for (qint32 i = 0; i < count; ++i) {
            qint32 one = 0, id = 0;
            ar >> one >> id;
            if (!ar.ok())
                return kResultDamaged;
            if (!NewNoteData(id)->pNote->Serialize(version, m_strFileText, ar))
                return kResultDamaged;
        }
    }

    if (version >= kVersionBarcode) {
        char fence[8];
        if (ar.readRawData(fence, 8) != 8)
            return kResultDamaged;
        ReadBarcode(ar);
        if (!ar.ok() || ar.readRawData(fence, 8) != 8)
            return kResultDamaged;
    }
    if (!ar.ok())
        return kResultDamaged;

    DoSthAfterReading(purpose);
    return version;
}

int IndividualTaxData::readForms(int version, MyDataStream &ar)
{
    qint32 count = 0;
    // A form entry takes at least its type.
    if (!ar.readCount(count, 4))
        return kResultDamaged;
    bool summaryKept = false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0, id = 0, shared = 0;
        ar >> type;
        if (version >= kVersionFormIds)
            ar >> id >> shared;
        else
            id = GetNextUniqueID();
        if (!ar.ok())
            return kResultDamaged;

        const bool keep = !isDataTypeSerializationSkipped(type) && !(type == kFormT1Summary && summaryKept);
        CTaxData_Form *form = nullptr;
        std::unique_ptr<STRUCT_FORMDATA_ITEM_2004> dropped;
        std::unique_ptr<CTaxData_Form> placeholder;
        STRUCT_FORMDATA_ITEM_2004 *existing = keep && !IsMultipleForm(type) ? singleFormItem(type) : nullptr;
        if (existing) {
            // A single-instance form met twice ends up with the later record.
            form = existing->pForm;
        } else {
            // A provincial form is made by the plug-in of its own jurisdiction.
            if (ENUMTYPE_PROVINCE own = getFormProv(type); own != PROV_NONE)
                m_provMgr.getProvMgr(own, false);
            STRUCT_FORMDATA_ITEM_2004 *item = NewFormDataItem(type, id, keep, shared, false);
            if (item) {
                form = item->pForm;
                if (!keep)
                    dropped.reset(item);
            } else if (!keep) {
                // A dropped type without a class: its record is read past.
                placeholder = std::make_unique<CTaxData_Form>(FROM_FORM, qint16(type));
                form = placeholder.get();
            } else {
                return -3;
            }
        }
        const bool ok = form->Serialize(version, m_strFileText, ar);
        // What last year's T1-M carries into the next year.
        if (ok && type == kFormT1M)
            if (auto *t1m = dynamic_cast<TaxData_T1MNew *>(form))
                m_dT1MAmount = t1m->carryForwardNext.value();
        if (dropped) {
            releaseForm(dropped->pForm);
            dropped.reset();
        }
        if (!ok)
            return kResultDamaged;
        if (keep && type == kFormT1Summary)
            summaryKept = true;
    }
    return 0;
}

// ---- prior-year import ----

void IndividualTaxData::Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM *param)
{
    CImportLastYear::importPerson(*this, param);
}

// ---- members of the new-return code that reading and the import call ----
// Minimal bodies until the new-return code is merged: a T1 with the names and
// the main jurisdiction loaded; nothing to add after reading.

void IndividualTaxData::NewData(ENUMTYPE_PROVINCE code, const CString &firstName, const CString &lastName,
                                const CString &sin, QDate birthDate, ENUMTYPE_MARITAL_STATUS status,
                                const CString &spouseFirstName, const CString &spouseLastName,
                                const CString &spouseSin, QDate spouseBirthDate)
{
    m_iProvince = code;
    m_provMgr.setMainProvince(code);
    m_provMgr.getProvMgr(code, true);
    CTaxData_Form *t1 = GetFormData(kFormT1, true);
    if (!t1)
        return;
    t1->setValue(QStringLiteral("firstName"), QString(firstName));
    t1->setValue(QStringLiteral("lastName"), QString(lastName));
    t1->setValue(QStringLiteral("sin"), QString(sin));
    t1->setValue(QStringLiteral("dateOfBirth"), birthDate);
    t1->setValue(QStringLiteral("maritalStatus"), int(status));
    t1->setValue(QStringLiteral("spouseFirstName"), QString(spouseFirstName));
    t1->setValue(QStringLiteral("spouseLastName"), QString(spouseLastName));
    t1->setValue(QStringLiteral("spouseSin"), QString(spouseSin));
    t1->setValue(QStringLiteral("spouseDateOfBirth"), spouseBirthDate);
}

void IndividualTaxData::DoSthAfterReading(unsigned char)
{
}
