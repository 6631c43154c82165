#include "CBenefitEstimates.h"
#include "FormCast.h"
#include "CCalcPipeline.h"
#include "CSummaryUpdate.h"
#include "TaxData_T1New.h"
#include "DependantInfoStruct.h"
#include "IndividualTaxData.h"
#include "CClock.h"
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
#include "TaxData_T1159.h"
#include "TaxData_T1MNew.h"
#include "FormCoreUtil.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"
#include <QFile>
#include <QTextStream>
#include <typeinfo>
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
    m_formIndexValid = false;
    m_slips.clear();
    m_notes.clear();
    m_wizards.clear();
    m_provMgr.FreeData();
    if (m_pipeline)
        m_pipeline->endPass();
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
    if (append) {
        m_forms.push_back(item);
        // A built index takes the new item as buildFormIndex would, rather
        // than being built again at the next lookup.
        if (m_formIndexValid && indexedFormType(type)) {
            if (size_t(type) >= m_formIndex.size())
                m_formIndex.resize(size_t(type) + 1);
            FormSlot &slot = m_formIndex[size_t(type)];
            slot.single = slot.any ? nullptr : item;
            slot.any = true;
        }
    }
    if (init)
        InitNewFormData(form);
    return item;
}

void IndividualTaxData::buildFormIndex() const
{
    int size = 0;
    for (const auto *it : m_forms)
        if (indexedFormType(it->type))
            size = std::max(size, it->type + 1);
    m_formIndex.assign(size_t(size), FormSlot());
    for (auto *it : m_forms) {
        if (!indexedFormType(it->type))
            continue;
        FormSlot &slot = m_formIndex[size_t(it->type)];
        slot.single = slot.any ? nullptr : it; // several of a type count as missing
        slot.any = true;
    }
    m_formIndexValid = true;
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::singleFormItemInList(ENUMTYPE_FORM type) const
{
    STRUCT_FORMDATA_ITEM_2004 *found = nullptr;
    for (auto *it : m_forms) {
        if (it->type != type)
            continue;
        if (found)
            return nullptr;
        found = it;
    }
    return found;
}

bool IndividualTaxData::hasFormInList(ENUMTYPE_FORM type) const
{
    return std::any_of(m_forms.begin(), m_forms.end(), [type](auto *it) { return it->type == type; });
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::createFormItem(ENUMTYPE_FORM type)
{
    if (HasForm(type))
        return nullptr;
    return NewFormDataItem(type, GetNextUniqueID(), true, 0, true);
}

void IndividualTaxData::GetFormDataList(ENUMTYPE_FORM type, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out)
{
    for (auto *it : m_forms)
        if (it->type == type)
            out.push_back(it);
}

int IndividualTaxData::GetCountOfForm(ENUMTYPE_FORM type) const
{
    if (type == FORM_ALL)
        return int(m_forms.size());
    if (indexedFormType(type)) {
        const std::vector<FormSlot> &index = formIndex();
        if (size_t(type) >= index.size() || !index[size_t(type)].any)
            return 0;
        if (index[size_t(type)].single)
            return 1;
    }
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
        m_formIndexValid = false;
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
        const bool multi = IsMultipleForm(theirs->type);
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
    if (!m_pipeline)
        m_pipeline = std::make_unique<CCalcPipeline>(*this);
    return m_pipeline->run(fromWizard, changedType, step, isSpouse);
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
    if (m_slips.empty())
        return;
    CSlipTotals::recalculateSlips(*this);
    std::vector<ENUMTYPE_FORM> required;
    CSlipTotals::addInto(*this, totals, required);
    CCalcPrepare(*this).createSlipForms(required);
    forms.insert(required.begin(), required.end());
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

// ---- T1 summary update ----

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
    auto *t1 = formCast<TaxData_T1New>(GetFormData(kFormT1, false));
    const int age = t1 ? t1->GetAge() : -1;
    return t1 && age >= 18 && age <= 71;
}

bool IndividualTaxData::hasS6Dependants() const
{
    return m_pDeps && m_pDeps->GetDepNumberBetweenAges(0, 18) >= 1;
}

bool IndividualTaxData::IsDisabled()
{
    auto *t1 = formCast<TaxData_T1New>(GetFormData(kFormT1, false));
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

// What reading may build in memory, bound by the size of the file: a record
// of a few bytes can make an object of some kilobytes, so a file of many tiny
// records would otherwise take gigabytes. A file written by this program
// holds every field of its records and stays far below this.
constexpr qint64 kReadCostPerFileByte = 32;
constexpr qint64 kReadCostFloor = 64LL << 20;
constexpr qint64 kReadCostCeiling = 256LL << 20;

qint64 readBudget(const MyDataStream &ar)
{
    const qint64 fileBytes = ar.pos() + ar.bytesLeft();
    return qBound(kReadCostFloor, fileBytes * kReadCostPerFileByte, kReadCostCeiling);
}

// The memory one form, slip or note object takes, roughly: the object and
// the declaration and value of each field.
qint64 objectCost(const CTaxData_Form *object)
{
    return 512 + 96 * qint64(object ? object->fieldDecls().size() : 0);
}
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
    if (!CReturnFilePassword::matches(m_strPasswordStored, typed))
        return false;
    m_strPasswordCheckedHash = m_strPasswordStored;
    m_strPasswordCheckedText = typed;
    return true;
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

    // The password goes into the file only as a salted slow hash; a hash of
    // the current form made for the same password is kept, so saving twice
    // gives the same bytes; an older form is replaced.
    if (m_strPassword.isEmpty()) {
        m_strPasswordStored.clear();
    } else if (!CReturnFilePassword::isCurrentForm(m_strPasswordStored)
               || !((m_strPasswordCheckedHash == m_strPasswordStored
                     && QString::compare(m_strPasswordCheckedText, m_strPassword, Qt::CaseInsensitive) == 0)
                    || matchFilePassword(m_strPassword))) {
        m_strPasswordStored = CReturnFilePassword::hash(m_strPassword);
        m_strPasswordCheckedHash = m_strPasswordStored;
        m_strPasswordCheckedText = m_strPassword;
    }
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
    // A next ID that cannot grow would overflow on the next item.
    if (nextId > kMaxNextUniqueId)
        return kResultDamaged;
    m_iNextUniqueId = nextId;
    m_iProvince = prov;
    m_provMgr.setMainProvince(ENUMTYPE_PROVINCE(prov));
    if (prov != PROV_NONE && prov < PROV_NR)
        return 119;
    m_provMgr.getProvMgr(ENUMTYPE_PROVINCE(prov), true);

    qint64 budget = readBudget(ar);
    if (int r = readForms(version, ar, budget); r != 0)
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
        if ((budget -= objectCost(item->pSlip)) < 0)
            return kResultDamaged;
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
            TaxData_TaxNote *note = NewNoteData(id)->pNote;
            if ((budget -= objectCost(note)) < 0 || !note->Serialize(version, m_strFileText, ar))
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

int IndividualTaxData::readForms(int version, MyDataStream &ar, qint64 &budget)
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
            if ((budget -= objectCost(form)) < 0) {
                if (dropped)
                    releaseForm(dropped->pForm);
                return kResultDamaged;
            }
        }
        const bool ok = form->Serialize(version, m_strFileText, ar);
        // What last year's T1-M carries into the next year.
        if (ok && type == kFormT1M)
            if (auto *t1m = formCast<TaxData_T1MNew>(form))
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

// ---- new return, required forms and province change ----

namespace {
// Roles of the form objects read and written by number or by name below.
namespace role {
const char *const sin = "sin";
const char *const firstName = "firstName";
const char *const lastName = "lastName";
const char *const birthDate = "dateOfBirth";
const char *const maritalStatus = "maritalStatus";
const char *const emailLine1 = "emailLine1";
const char *const email = "email";
const char *const telephone = "telephone";
const char *const jurisdictionName = "jurisdictionName";
const char *const deathDate = "deathDate";
const char *const postBankrupt = "postBankruptReturn";
const char *const amended = "amendedFlag";
const char *const multiYear = "multiYearIndicator";
const char *const filingStatus = "filingStatus";
const char *const filingTime = "filingTime";
const char *const confirmation = "confirmationNumber";
const char *const filingMessage = "filingMessage";
const char *const totalIncome = "totalIncome";
const char *const netIncome = "netIncome";
const char *const taxableIncome = "taxableIncome";
const char *const line367 = "infirmChildrenAmount";
const char *const balance = "balance";
const char *const refund = "refund";
const char *const balanceOwing = "balanceOwing";
const char *const spouseFirstName = "spouseFirstName";
const char *const spouseLastName = "spouseLastName";
const char *const spouseSin = "spouseSin";
const char *const spouseBirthDate = "spouseDateOfBirth";
const char *const spouseDefault = "spouseDefaultInt";
// Schedule 5
const char *const spouseClaim = "spouseClaimFlag";
const char *const line30300 = "spouseAmount";
// T1032
const char *const splitAmount = "splitAmount";
const char *const electionFlag = "electionFlag";
// T183 and RC71: the e-signature request; T183 and T1013: the signing date
const char *const esignRequestId = "esignRequestId";
const char *const signDate = "signDate";
// T1135, T1013 and T185: their own filing record
const char *const formAmended = "amended";
const char *const formConfirmation = "confirmation";
const char *const formMessage = "message";
const char *const sentDate = "sentDate";
const char *const note = "note";
} // namespace role

QString text(const CTaxData_Form *f, const char *r) { return f ? f->value(QString::fromLatin1(r)).toString() : QString(); }
int intOf(const CTaxData_Form *f, const char *r) { return f ? f->value(QString::fromLatin1(r)).toInt() : 0; }
double amountOf(const CTaxData_Form *f, const char *r) { return f ? f->amount(QString::fromLatin1(r)) : 0.0; }
QDate dateOf(const CTaxData_Form *f, const char *r) { return f ? f->value(QString::fromLatin1(r)).toDate() : QDate(); }
bool put(CTaxData_Form *f, const char *r, const QVariant &v) { return f && f->setValue(QString::fromLatin1(r), v); }

bool hasSpouseStatus(int status) { return status >= 0 && status < 2; }
// The T1's marital status; "not given" when the form holds none.
int maritalOf(const CTaxData_Form *t1)
{
    const QVariant v = t1 ? t1->value(QString::fromLatin1(role::maritalStatus)) : QVariant();
    return v.isValid() ? v.toInt() : int(MARITAL_NONE);
}

// The jurisdiction's own form of the Schedule 11 and Schedule 2 sets.
ENUMTYPE_FORM provS11Form(int code)
{
    static const ENUMTYPE_FORM forms[] = {0, 48, 44, 91, 95, 65, 73, 69, 77, 27, 80, 0, 83, 111};
    return code >= 1 && code <= 13 ? forms[code] : 0;
}
ENUMTYPE_FORM provS2Form(int code)
{
    static const ENUMTYPE_FORM forms[] = {0, 47, 43, 90, 94, 64, 72, 68, 76, 26, 79, 0, 82, 110};
    return code >= 1 && code <= 13 ? forms[code] : 0;
}
} // namespace

CTaxData_Form *IndividualTaxData::getT1()
{
    return singleForm(kFormT1);
}

STRUCT_FORMDATA_ITEM_2004 *IndividualTaxData::ensureForm(ENUMTYPE_FORM type)
{
    if (STRUCT_FORMDATA_ITEM_2004 *it = singleFormItem(type))
        return it;
    if (HasForm(type))
        return nullptr;
    return NewFormDataItem(type, GetNextUniqueID(), true, 0, true);
}

void IndividualTaxData::createAlwaysWizards()
{
    for (int t = 1; t < WIZARD_INFO_COUNT; ++t) {
        const TaxWizardInfoRecord *w = getTaxWizardInfo(t);
        if (!w || !w->bCreateAlways)
            continue;
        const bool present = std::any_of(m_wizards.begin(), m_wizards.end(), [t](auto *it) { return it->type == t; });
        if (!present)
            NewWizData(t);
    }
}

void IndividualTaxData::NewData(ENUMTYPE_PROVINCE code, const CString &firstName, const CString &lastName,
                                const CString &sin, QDate birthDate, ENUMTYPE_MARITAL_STATUS status,
                                const CString &spouseFirstName, const CString &spouseLastName,
                                const CString &spouseSin, QDate spouseBirthDate)
{
    m_iDataVersion = kDataVersion;
    SetCoupledReturn(false);
    m_iProvince = code;
    m_provMgr.setMainProvince(code);
    m_provMgr.getProvMgr(code, true);

    if (code == PROV_NR_T1159) {
        STRUCT_FORMDATA_ITEM_2004 *it = ensureForm(kFormT1159);
        if (CTaxData_Form *f = it ? it->pForm : nullptr) {
            put(f, role::birthDate, birthDate);
            put(f, role::lastName, QString(lastName));
            put(f, role::firstName, QString(firstName));
            put(f, role::sin, QString(sin));
        }
        return;
    }

    MakeSureSomeFormsExist(2, code);
    if (CTaxData_Form *t1 = getT1()) {
        put(t1, role::birthDate, birthDate);
        put(t1, role::lastName, QString(lastName));
        put(t1, role::firstName, QString(firstName));
        put(t1, role::sin, QString(sin));
        put(t1, role::jurisdictionName, QString::fromUtf8(getProvName(code)));
        put(t1, role::maritalStatus, int(status));
        if (hasSpouseStatus(status)) {
            put(t1, role::spouseSin, QString(spouseSin));
            put(t1, role::spouseFirstName, QString(spouseFirstName));
            put(t1, role::spouseLastName, QString(spouseLastName));
            put(t1, role::spouseBirthDate, spouseBirthDate);
        }
    }
    createAlwaysWizards();
    SetTaxReturnDefaultValues();
    m_provMgr.SetTaxReturnDefaultValues(formCast<TaxData_T1New>(getT1()),
                                        formCast<TaxData_Sch5>(singleForm(FORM_SCH5)));
}

void IndividualTaxData::SetTaxReturnDefaultValues()
{
    CTaxData_Form *t1 = getT1();
    if (!t1)
        return;
    auto *realT1 = formCast<TaxData_T1New>(t1);
    if (realT1 ? realT1->CanClaimSpouse() : hasSpouseStatus(maritalOf(t1))) {
        if (STRUCT_FORMDATA_ITEM_2004 *s5 = ensureForm(FORM_SCH5))
            put(s5->pForm, role::spouseClaim, 1);
    } else {
        put(t1, role::spouseDefault, 0);
    }
}

void IndividualTaxData::DoSthAfterReading(unsigned char purpose)
{
    CTaxData_Form *t1 = getT1();
    if (!t1)
        return;
    MakeSureSomeFormsExist(purpose, ENUMTYPE_PROVINCE(m_iProvince));
    createAlwaysWizards();
}

void IndividualTaxData::MakeSureSomeFormsExist(unsigned char purpose, ENUMTYPE_PROVINCE code)
{
    ensureForm(kFormT1Summary);
    ensureForm(kFormT1);
    if (intOf(getT1(), role::amended) != 0) {
        CTaxData_Form *copy = singleForm(FORM_T1_SUMMARY_AMENDED);
        if (!copy) {
            STRUCT_FORMDATA_ITEM_2004 *it = ensureForm(FORM_T1_SUMMARY_AMENDED);
            CTaxData_Form *summary = singleForm(kFormT1Summary);
            if (it && summary && typeid(*it->pForm) == typeid(*summary))
                *it->pForm = *summary;
        }
    }
    if (purpose & 1)
        ensureForm(FORM_T183);
    // The slips are totalled once for the whole check: the forms created
    // below do not change what the slips call for. The forms they call for
    // are created first, so the table walk finds them held.
    std::optional<CSlipTotals> slipForms;
    if (isFormNeeded(FORM_T2203, slipForms))
        ensureForm(FORM_T2203);
    if (!m_slips.empty()) {
        if (!slipForms)
            slipForms = slipTotalsNow();
        CCalcPrepare(*this).createSlipForms(slipForms->forms());
    }
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const ENUMTYPE_FORM type = Federal_Forms_Info[i];
        if (!HasForm(type) && isFormNeeded(type, slipForms))
            NewFormDataItem(type, GetNextUniqueID(), true, 0, true);
    }
    if (const ProvFormsRecord *prov = getProvinceFormsInfo(code)) {
        for (int i = 0; i < prov->count; ++i) {
            const ENUMTYPE_FORM type = prov->items[i].type;
            if (!HasForm(type) && isFormNeeded(type, slipForms))
                NewFormDataItem(type, GetNextUniqueID(), true, 0, true);
        }
    }
}

bool IndividualTaxData::IsFormNeeded(ENUMTYPE_FORM type)
{
    std::optional<CSlipTotals> slipForms;
    return isFormNeeded(type, slipForms);
}

CSlipTotals IndividualTaxData::slipTotalsNow()
{
    CSlipTotals::recalculateSlips(*this);
    return CSlipTotals::of(*this);
}

bool IndividualTaxData::isFormNeeded(ENUMTYPE_FORM type, std::optional<CSlipTotals> &slipForms)
{
    bool needed = IsFormMandatory(2, m_iProvince, type);
    if (m_iProvince == PROV_NR_T1159) {
        if (type == kFormT1159)
            needed = true;
    } else if (type == FORM_T2203 && m_iProvince < PROV_NR) {
        needed = true;
    }
    if (type == FORM_T1_SUMMARY_AMENDED && intOf(getT1(), role::amended) != 0)
        needed = true;
    if (!needed) {
        if (!slipForms)
            slipForms = slipTotalsNow();
        if (slipForms->callsFor(type))
            needed = type != FORM_T2209 || GetCountOfForm(FORM_T2209) < 2;
    }
    return needed;
}

void IndividualTaxData::CanAddNewForm(ENUMTYPE_FORM type, std::list<CString> &messages)
{
    static const ENUMTYPE_FORM spouseTransfer[] = {3, 26, 43, 47, 64, 68, 72, 76, 79, 82, 90};
    auto *t1 = formCast<TaxData_T1New>(getT1());
    const bool canClaimSpouse = t1 && t1->CanClaimSpouse();
    if (std::find(std::begin(spouseTransfer), std::end(spouseTransfer), type) != std::end(spouseTransfer)) {
        if (!canClaimSpouse)
            messages.push_back(CString(
                "'Amount transferred from spouse' cannot be claimed because the marital status is not married or "
                "living with common-law partner.\n\nHowever, if the marital status changed during the tax year, "
                "spouse-transferring amount can still be claimed. Please first check the checkbox on page 1 of "
                "form T1 to claim the marital status change."));
    } else if (type == FORM_T5013) {
        messages.push_back(CString(
            "Corvella has two types of T5013 (slip or form) to report Partnership Income. This T5013 form will "
            "generate Selected Financial Data record in your NETFILE. If you just want to report partnership "
            "income in field 12200 of T1, please add T5013 slip from tax slips .\n\nDo you want to continue?"));
    } else if (type == FORM_T1032 && !canClaimSpouse) {
        messages.push_back(CString("If tax payer is not married or common-law, T1032 cannot be added to tax return."));
    }
}

ENUMTYPE_FORM IndividualTaxData::FindExtraFormToBeAdded(ENUMTYPE_FORM type)
{
    return m_provMgr.FindRelatedForm1(type);
}

CTaxData_Form *IndividualTaxData::_FindExtraFormToBeRemoved(CTaxData_Form *form)
{
    if (!form)
        return nullptr;
    const ENUMTYPE_FORM rel = m_provMgr.FindRelatedForm1(form->getType());
    return rel ? singleForm(rel) : nullptr;
}

bool IndividualTaxData::ChangeProvince(ENUMTYPE_PROVINCE, ENUMTYPE_PROVINCE newCode)
{
    // A return of a province or territory could not be opened again by this
    // edition, so only its own jurisdictions are taken.
    if (!isEditionJurisdiction(newCode))
        return false;
    m_iProvince = newCode;
    m_provMgr.setMainProvince(newCode);
    return true;
}

void IndividualTaxData::findAddFormForProv(ENUMTYPE_PROVINCE code, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out)
{
    const ProvFormsRecord *prov = getProvinceFormsInfo(code);
    if (!prov)
        return;
    for (int i = 0; i < prov->count; ++i) {
        if (!prov->items[i].flag || HasForm(prov->items[i].type))
            continue;
        auto *item = new STRUCT_FORMDATA_ITEM_2004;
        item->type = prov->items[i].type;
        item->id = GetNextUniqueID();
        out.push_back(item);
    }
}

void IndividualTaxData::findRemoveFormForProv(ENUMTYPE_PROVINCE code, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out)
{
    for (auto *it : m_forms) {
        if (code == PROV_NONE || getFormProv(it->type) != code)
            continue;
        out.push_back(new STRUCT_FORMDATA_ITEM_2004(*it));
    }
}

void IndividualTaxData::ResetFormData(ENUMTYPE_FORM type)
{
    if (singleForm(type))
        NewFormDataItem(type, GetNextUniqueID(), true, 0, true);
}

void IndividualTaxData::GetS11FormData()
{
    if (!HasForm(FORM_SCH11))
        NewFormDataItem(FORM_SCH11, GetNextUniqueID(), true, 0, true);
    if (ENUMTYPE_FORM prov = provS11Form(m_iProvince); prov && !HasForm(prov))
        NewFormDataItem(prov, GetNextUniqueID(), true, 0, true);
}

void IndividualTaxData::GetS2FormData()
{
    if (!HasForm(FORM_SCH2))
        NewFormDataItem(FORM_SCH2, GetNextUniqueID(), true, 0, true);
    if (ENUMTYPE_FORM prov = provS2Form(m_iProvince); prov && !HasForm(prov))
        NewFormDataItem(prov, GetNextUniqueID(), true, 0, true);
}

// ---- person data by field number and named getters ----

bool IndividualTaxData::getFedStringClaimed(int field, CString &out)
{
    CTaxData_Form *main = getT1();
    if (!main) {
        if (HasForm(kFormT1))
            return false;
        main = singleForm(kFormT1159);
        if (!main)
            return false;
    }
    switch (field) {
    case 1: out = text(main, role::sin); return true;
    case 11: out = text(main, role::firstName); return true;
    case 12: out = text(main, role::lastName); return true;
    case 15: out = text(main, role::emailLine1); return true;
    case 16: out = text(main, role::email); return true;
    case 19: out = text(main, role::telephone); return true;
    case 17: out = text(main, role::firstName) + QLatin1Char(' ') + text(main, role::lastName); return true;
    default: return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int field, double &out)
{
    CTaxData_Form *main = getT1();
    if (!main) {
        if (HasForm(kFormT1))
            return false;
        main = singleForm(kFormT1159);
        if (!main)
            return false;
    }
    switch (field) {
    case 150: out = amountOf(main, role::totalIncome); return true;
    case 236: out = amountOf(main, role::netIncome); return true;
    case 260: out = amountOf(main, role::taxableIncome); return true;
    case 367: out = amountOf(main, role::line367); return isPresent(out);
    case 483: out = amountOf(main, role::balance); return true;
    case 484: out = amountOf(main, role::refund); return true;
    case 485: out = amountOf(main, role::balanceOwing); return true;
    default: return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int field, int &out)
{
    CTaxData_Form *t1 = getT1();
    switch (field) {
    case 2:
        if (!t1)
            return false;
        out = intOf(t1, role::amended) != 0 ? 1 : 0;
        return true;
    case 4:
        if (auto *real = formCast<TaxData_T1New>(t1)) {
            out = real->IsPostBankrupt() ? 1 : 0;
            return true;
        }
        return false;
    case 10:
        if (!t1)
            return false;
        out = text(t1, role::email).isEmpty() ? 0 : 1;
        return true;
    case 303:
        if (CTaxData_Form *s5 = singleForm(FORM_SCH5))
            out = int(amountOf(s5, role::line30300));
        return true;
    case 995:
        out = m_iTaxYear;
        return true;
    case 10003:
        out = dateOf(singleForm(FORM_T183), role::signDate).isValid() ? 1 : 0;
        return true;
    case 10004:
        out = dateOf(singleForm(FORM_T1013), role::signDate).isValid() ? 1 : 0;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::setFedAmount(int field, int value, double amount)
{
    switch (field) {
    case 3: return put(getT1(), role::multiYear, value != 0 ? 1 : 0);
    case 10321: return put(singleForm(FORM_T1032), role::splitAmount, amount);
    case 10322: return put(singleForm(FORM_T1032), role::electionFlag, value != 0 ? 1 : 0);
    default: return false;
    }
}

bool IndividualTaxData::setFedString(int field, const CString &value)
{
    switch (field) {
    case 10005: return put(singleForm(FORM_RC71), role::esignRequestId, QString(value));
    case 10002: return put(singleForm(FORM_T183), role::esignRequestId, QString(value));
    default: return false;
    }
}

CString IndividualTaxData::GetFirstName()
{
    return text(IsT1159Only() ? singleForm(kFormT1159) : getT1(), role::firstName);
}

CString IndividualTaxData::GetLastName()
{
    return text(IsT1159Only() ? singleForm(kFormT1159) : getT1(), role::lastName);
}

void IndividualTaxData::GetFirstName(CString &first, CString &second)
{
    const QString name = text(getT1(), role::firstName).trimmed();
    const int space = int(name.lastIndexOf(QLatin1Char(' ')));
    if (space < 0) {
        first = name;
        second.clear();
        return;
    }
    first = name.left(space);
    second = name.mid(space + 1);
}

CString IndividualTaxData::GetSIN()
{
    return IsT1159Only() ? CString() : CString(text(getT1(), role::sin));
}

QDate IndividualTaxData::GetDOB() { return dateOf(getT1(), role::birthDate); }
CString IndividualTaxData::GetSpouseSIN() { return text(getT1(), role::spouseSin); }
CString IndividualTaxData::GetSpouseFirstName() { return text(getT1(), role::spouseFirstName); }
CString IndividualTaxData::GetSpouseLastName() { return text(getT1(), role::spouseLastName); }
QDate IndividualTaxData::GetSpouseDOB() { return dateOf(getT1(), role::spouseBirthDate); }

void IndividualTaxData::GetPersonalBasicInfo(CString &sin, CString &givenName, CString &secondName,
                                             CString &familyName, CString &email, QDate &birthDate, double &balance)
{
    CTaxData_Form *t1 = getT1();
    sin = text(t1, role::sin);
    GetFirstName(givenName, secondName);
    givenName = givenName.trimmed();
    secondName = secondName.trimmed();
    familyName = text(t1, role::lastName).trimmed();
    email = text(t1, role::email);
    birthDate = dateOf(t1, role::birthDate);
    balance = amountOf(t1, role::balance);
}

ENUMTYPE_MARITAL_STATUS IndividualTaxData::GetMaritalStatus()
{
    CTaxData_Form *t1 = getT1();
    return ENUMTYPE_MARITAL_STATUS(maritalOf(t1));
}

void IndividualTaxData::SetMaritalStatus(ENUMTYPE_MARITAL_STATUS status)
{
    put(getT1(), role::maritalStatus, int(status));
}

bool IndividualTaxData::isSpouseRelated()
{
    if (HasForm(FORM_T1032))
        return true;
    auto *t1 = formCast<TaxData_T1New>(getT1());
    if (!t1)
        return false;
    if (t1->HasSpouse())
        return true;
    if (t1->CanClaimSpouse())
        if (CTaxData_Form *s5 = singleForm(FORM_SCH5))
            return intOf(s5, role::spouseClaim) != 0;
    return false;
}

bool IndividualTaxData::canBeCoupledReturn()
{
    auto *t1 = formCast<TaxData_T1New>(getT1());
    return t1 && (t1->HasSpouse() || t1->IsWidowedInTaxYear());
}

// ---- status, file names, slip summary, filing record ----

CString IndividualTaxData::GetReturnStatusString(int)
{
    if (IsT1159Only()) {
        // The T1159's own result: the tax on net rents, the surtax, the NR4
        // tax withheld and what is left to pay or to refund (after any
        // amounts paid).
        auto *f = formCast<TaxData_T1159>(singleForm(kFormT1159));
        if (!f)
            return CString();
        const double withheld = f->nr4TaxWithheld;
        if (isPresent(f->balanceOwing))
            return CString::Formatted("[Net Rental Income]=%.2f [Federal Tax]=%.2f [Surtax]=%.2f [Tax Withheld]=%.2f "
                                      "[Balance Due]=%.2f",
                                      f->netRental.value(), f->federalTax.value(), f->surtax.value(), withheld,
                                      f->balanceOwing.value());
        return CString::Formatted("[Net Rental Income]=%.2f [Federal Tax]=%.2f [Surtax]=%.2f [Tax Withheld]=%.2f "
                                  "[Refund]=%.2f",
                                  f->netRental.value(), f->federalTax.value(), f->surtax.value(), withheld,
                                  f->refund.value());
    }
    if (!getT1())
        return CString("No tax return is opened.");
    double total = 0, net = 0, taxable = 0, owing = 0, refund = 0;
    getFedAmountClaimed(150, total);
    getFedAmountClaimed(236, net);
    getFedAmountClaimed(260, taxable);
    getFedAmountClaimed(485, owing);
    getFedAmountClaimed(484, refund);
    if (isPresent(owing))
        return CString::Formatted("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f",
                                  total, net, taxable, owing);
    return CString::Formatted("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f", total,
                              net, taxable, refund);
}

CString IndividualTaxData::GetNetfileNameWithoutSuffix()
{
    CString stem;
    if (IsT1159Only()) {
        CTaxData_Form *f = singleForm(kFormT1159);
        stem = text(f, role::firstName) + QLatin1Char('_') + text(f, role::lastName);
    } else {
        CTaxData_Form *t1 = getT1();
        QString last = text(t1, role::lastName);
        if (last.isEmpty())
            last = QStringLiteral("unknown");
        stem = text(t1, role::firstName) + QLatin1Char('_') + last;
    }
    makeValidFilename(stem);
    return stem;
}

int IndividualTaxData::getSlipSummary(QTextStream &out)
{
    out << "*this summary is only for purpose of return preparation check, not accurate/full*<br><br>\n";
    out << "<b>There are totally " << int(m_slips.size()) << " tax slip(s)</b><br><br>\n";
    // A report only: the slips are totalled, no form is created.
    const CSlipTotals slips = slipTotalsNow();
    const STRUCT_SLIPDATA_CALCULATION &totals = slips.totals();
    CString part;
    if (int n = GetCountOfSlip(SLIP_T3)) {
        totals.getSlipSummary_T3(part);
        out << "<br><br>T3 tax slip: " << n << " <br>" << part;
    }
    if (int n = GetCountOfSlip(SLIP_T4)) {
        totals.getSlipSummary_T4(part);
        out << "<br><br>T4 tax slip: " << n << " <br>\n" << part;
    }
    if (int n = GetCountOfSlip(SLIP_T4A)) {
        totals.getSlipSummary_T4A(part);
        out << "<br><br>T4A tax slip: " << n << " <br>" << part;
    }
    if (int n = GetCountOfSlip(SLIP_T5)) {
        totals.getSlipSummary_T5(part);
        out << "<br><br>T5 tax slip: " << n << " <br>\n" << part;
    }
    return 0;
}

void IndividualTaxData::updateFilingStatus(ENUMTYPE_FORM type, int status, const CString &value)
{
    CTaxData_Form *f = singleForm(type);
    if (!f)
        return;
    CString now;
    getCurTimeStr(now, nullptr);
    switch (type) {
    case kFormT1: {
        const bool amended = intOf(f, role::amended) != 0;
        if (status == -1) {
            put(f, role::confirmation, QString(value));
            put(f, role::filingTime, QString(now));
            if (amended)
                put(f, role::filingStatus, 2);
        } else if (status == 1) {
            put(f, role::filingTime, QString(now));
            put(f, role::filingStatus, amended ? 3 : 1);
            put(f, role::confirmation, QString(value));
        } else {
            put(f, role::filingStatus, amended ? 2 : status);
        }
        break;
    }
    case FORM_T1135: {
        const bool amended = intOf(f, role::formAmended) != 0;
        put(f, role::filingStatus, status);
        put(f, role::filingTime, QString(now));
        if (status == 1) {
            put(f, role::formConfirmation, QString(value));
            if (amended)
                put(f, role::filingStatus, 3);
        } else if (amended) {
            put(f, role::filingStatus, 2);
        }
        break;
    }
    case FORM_T1013:
        if (status != 1 && intOf(f, role::filingStatus) == 1)
            break;
        put(f, role::filingStatus, status);
        put(f, role::filingTime, QString(now));
        if (status == 1) {
            put(f, role::formConfirmation, QString(value));
            put(f, role::formMessage, QString());
        } else {
            put(f, role::formMessage, QString(value));
        }
        break;
    case FORM_T185: {
        if (status != 1)
            break;
        // The moment of sending: today's date and the time of day.
        const QDateTime sent = CClock::now();
        put(f, role::formConfirmation, QString(value));
        put(f, role::sentDate, sent.date());
        put(f, role::note,
            QStringLiteral("You sent a PAD at %1, confirmation number [%2].")
                .arg(sent.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), value));
        break;
    }
    default:
        break;
    }
}

void formDisplayName(bool markShared, STRUCT_FORMDATA_ITEM_2004 *item, CString &out)
{
    if (!item)
        return;
    if (markShared && item->sharedId >= 1)
        out = CString("S-");
    const QString shortName = QString::fromUtf8(getFormShortName(item->type));
    if (!IsMultipleForm(item->type)) {
        out += shortName;
        return;
    }
    CString display;
    if (item->pForm)
        item->pForm->GetDisplayName(display);
    if (display.isEmpty())
        out += shortName;
    else
        out += QStringLiteral("%1 - %2 (%3)").arg(shortName, display).arg(item->id);
}


// ---- developer print data ----

namespace {
// Opens a Java source of the print engine's package with its three opening
// lines and the empty line after them; false when it cannot be opened.
bool beginJavaSource(QFile &file, const QString &path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write("package corvella.makereport;\nimport java.io.*;\nimport java.util.Vector;\n\n");
    return true;
}

void writeLine(QFile &file, const QByteArray &line)
{
    file.write(line);
    file.write("\n");
}

constexpr int kFormTableSize = FORM_INFO_COUNT; // records 0..213
} // namespace

void IndividualTaxData::WriteJavaXMLFile(const QString &javaFolder, const QString &xmlFolder,
                                         const QString &bformFolder)
{
    if (javaFolder.isEmpty())
        return;
    {
        // The plug-ins stay loaded while their objects describe themselves;
        // each object goes back to the plug-in that made it.
        CMultiProvsTaxMgr plugins(MODE_FROM_FILE, nullptr);
        for (int type = 1; type <= FORM_MAX; ++type) {
            if (IsFormExpired(ENUMTYPE_FORM(type), 0))
                continue;
            CTaxData_Form *form = nullptr;
            for (int code = 1; code < PROV_SLOT_COUNT && !form; ++code)
                if (IsProvinceSupported(code))
                    form = plugins.NewFormDataForProv(ENUMTYPE_PROVINCE(code), ENUMTYPE_FORM(type));
            const bool fromPlugin = form != nullptr;
            if (!form)
                form = AllocFedFormData(ENUMTYPE_FORM(type));
            if (!form)
                continue;
            const FormInfoRecord &info = Global_Forms_Info[type];
            if (*info.descFile) {
                const QString name = QString::fromUtf8(info.identifier);
                const QString desc = QString::fromUtf8(info.descFile);
                if (form->WriteJavaFileDeclaration(javaFolder, name, 0) == 0 && type != 33 && type != 131
                    && type != 159 && type != 165) {
                    form->WriteJavaXMLDescription(xmlFolder, name, desc, kDataVersion);
                    form->WriteJavaFileContruction(bformFolder, name, desc, kDataVersion);
                }
            }
            if (!fromPlugin || !plugins.FreeFormData(form, false))
                delete form;
        }
    }

    QFile file;
    if (!beginJavaSource(file, javaFolder + "/TaxFormType.java"))
        return;
    writeLine(file, "public class TaxFormType");
    writeLine(file, "{");
    for (int i = 1; i < kFormTableSize; ++i)
        writeLine(file, QByteArray("static final int CONST_") + Global_Forms_Info[i].identifier + " = "
                            + QByteArray::number(Global_Forms_Info[i].type) + ";");
    writeLine(file, "");
    writeLine(file, "private InfoFileItem[] pdfFiles;");
    writeLine(file, "");
    writeLine(file, "private TaxFormType()");
    writeLine(file, "{");
    writeLine(file, "pdfFiles = new InfoFileItem[" + QByteArray::number(kFormTableSize) + "];");
    writeLine(file, "");
    writeLine(file, "pdfFiles[  0] = null;");
    for (int i = 1; i < kFormTableSize; ++i) {
        const FormInfoRecord &r = Global_Forms_Info[i];
        writeLine(file, QByteArray("pdfFiles[") + QByteArray::number(i).rightJustified(3, ' ') + "] = new InfoFileItem(CONST_"
                            + r.identifier + ", \"" + r.shortName + "\", \"" + r.otherText + "\", \"" + r.descFile
                            + "\");");
    }
    for (const char *line : {"}", "", "static TaxFormType s_taxformtype = new TaxFormType();",
                             "public static InfoFileItem getFormTypeInfo(int nType)", "{"})
        writeLine(file, line);
    writeLine(file, "for (int j=0; j<" + QByteArray::number(kFormTableSize) + "; j++)");
    for (const char *line : {"{", "if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == nType))",
                             "{", "return s_taxformtype.pdfFiles[j];", "}", "}", "return null;", "}", "", "}", ""})
        writeLine(file, line);
}

void IndividualTaxData::WriteJavaSlipFile(const QString &javaFolder, const QString &bformFolder)
{
    if (javaFolder.isEmpty())
        return;
    for (int type = 1; type <= SLIP_MAX; ++type) {
        if (type == 12)
            continue;
        std::unique_ptr<CTaxData_Form> slip(AllocSlipData(ENUMTYPE_SLIP(type)));
        if (!slip)
            continue;
        const QString name = QString::fromUtf8(Global_Slips_Info[type].name);
        slip->WriteJavaFileDeclaration(javaFolder, name, 0);
        slip->WriteJavaFileContruction(bformFolder, name, name + ".xml", kDataVersion);
    }
    QFile file;
    if (!beginJavaSource(file, javaFolder + "/SlipDataType.java"))
        return;
    writeLine(file, "public class SlipDataType");
    writeLine(file, "{");
    for (int i = 1; i < SLIP_INFO_COUNT; ++i)
        writeLine(file, QByteArray("static final int CONST_") + Global_Slips_Info[i].name + " = "
                            + QByteArray::number(Global_Slips_Info[i].type) + ";");
    for (const char *line : {"", "SlipDataType()", "{", "}", "}"})
        writeLine(file, line);
}

void IndividualTaxData::WriteJavaNoteFile(const QString &javaFolder)
{
    if (javaFolder.isEmpty())
        return;
    if (std::unique_ptr<TaxData_TaxNote> note(AllocNoteData()); note)
        note->WriteJavaFileDeclaration(javaFolder, QStringLiteral("NoteData_General"), 0);
    QFile file;
    if (!beginJavaSource(file, javaFolder + "/NoteDataType.java"))
        return;
    for (const char *line : {"public class NoteDataType", "{", "static final int CONST_NOTE_GENERAL= 1;", "",
                             "NoteDataType()", "{", "}", "}"})
        writeLine(file, line);
}
