/*
 * Loads provincial plug-in libraries on demand, keeps one manager per jurisdiction slot and passes
 * a person's calculations on to them. getProvMgr() fills a slot, and the objects a manager makes
 * are recorded in m_objects with their maker, since their code lives in that plug-in. A slot
 * released while such objects live moves to m_retired, and its manager is destroyed once the last
 * of them is freed. Calls go to all loaded managers, to the first one, to the main jurisdiction's,
 * or, for coupled returns, to the first one paired with the spouse's.
 */
#include "CMultiProvsTaxMgr.h"
#include "CMessageHook.h"
#include "CProvincialTaxManager.h"
#include "FormCoreUtil.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include <QFileInfo>
#include <QLibrary>

namespace {
// Guards the index into m_managers and m_libs, which have one entry per slot.
bool inSlots(int code) { return code >= 0 && code < PROV_SLOT_COUNT; }

// Every QLibrary of one file shares one handle, and the first unload() of any
// of them may unmap it for all. So the holds are counted here, across every
// manager of the process (both spouses, snapshot copies), and only the last
// hold unloads.
std::map<QString, int> &libraryHolds()
{
    static std::map<QString, int> holds;
    return holds;
}
} // namespace

CMultiProvsTaxMgr::CMultiProvsTaxMgr(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *deps)
    : m_eMode(mode), m_pDeps(deps)
{
}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr()
{
    // Whatever is still in m_retired after this call has live objects. Its manager is not deleted
    // and its hold in libraryHolds() is not given back, so a later destroy() elsewhere in the
    // process cannot bring the count to zero and unload the file.
    FreeData();
    // Objects that outlive their return still run their plug-in's code: the
    // library stays loaded for them (QLibrary's destructor does not unload).
    for (Plugin &p : m_retired)
        delete p.library;
    m_retired.clear();
}

// False when the jurisdiction has no record or no library name; path is then empty, whatever it
// held before.
bool CMultiProvsTaxMgr::getProvLibFilePath(ENUMTYPE_PROVINCE code, QString &path)
{
    path.clear();
    const ProvInfoRecord *info = getProvInfo(code);
    if (!info || !info->libBaseName || !*info->libBaseName)
        return false;
    return getOSLibFilename(QString::fromUtf8(info->libBaseName), path);
}

// Returns the slot's manager, loading its plug-in at the first request. Null for a code outside
// the slots, an unsupported jurisdiction, or a library that cannot be found, loaded or made to
// give a manager. The manager stays owned by this object, so callers must not delete it.
CProvincialTaxManager *CMultiProvsTaxMgr::getProvMgr(ENUMTYPE_PROVINCE code, bool reload)
{
    if (!inSlots(code) || !IsProvinceSupported(code))
        return nullptr;
    // A reload empties every slot, not just the requested one, and only the requested one is
    // filled again here. Manager pointers obtained earlier may be dangling afterwards.
    if (reload) {
        for (int i = 0; i < PROV_SLOT_COUNT; ++i)
            releaseSlot(i);
    }
    if (m_managers[code])
        return m_managers[code];
    QString path;
    // A relative name would let QLibrary search the system's library locations and perhaps load a
    // different file.
    if (!getProvLibFilePath(code, path) || !QFileInfo(path).isAbsolute())
        return nullptr;
    auto *lib = new QLibrary(path);
    if (!lib->load()) {
        CMessageHook::information(nullptr, QStringLiteral("file path"), path);
        delete lib;
        return nullptr;
    }
    // Counted only after a successful load, and under the name the loaded library reports, because
    // destroy() looks the hold up by the same fileName().
    ++libraryHolds()[lib->fileName()];
    auto factory = reinterpret_cast<GetTaxManagerFunc>(lib->resolve("GetTaxManager"));
    CProvincialTaxManager *mgr = factory ? factory() : nullptr;
    if (!mgr) {
        // Goes through destroy() so that the hold just taken is given back; the library is
        // unloaded only if no other manager in the process holds it.
        Plugin failed{nullptr, lib};
        destroy(failed);
        return nullptr;
    }
    // Hands over the pointer given to the constructor. This class does not delete the dependants,
    // so they must outlive the managers that use them.
    mgr->setDepInfo(m_pDeps);
    m_managers[code] = mgr;
    m_libs[code] = lib;
    return mgr;
}

// Appends the codes in ascending order and does not clear the list first.
void CMultiProvsTaxMgr::GetActiveProvinces(std::list<unsigned int> &out) const
{
    for (int i = 0; i < PROV_SLOT_COUNT; ++i)
        if (m_managers[i])
            out.push_back(unsigned(i));
}

// The loaded manager with the lowest slot code, so loading a lower jurisdiction later changes the
// answer.
CProvincialTaxManager *CMultiProvsTaxMgr::firstManager() const
{
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            return m;
    return nullptr;
}

// Looks only among loaded managers and loads nothing: null until the plug-in of m_eMainProv has
// been requested through getProvMgr().
CProvincialTaxManager *CMultiProvsTaxMgr::mainManager() const
{
    for (CProvincialTaxManager *m : m_managers)
        if (m && m->province() == m_eMainProv)
            return m;
    return nullptr;
}

// ---- lifetime of plug-in objects, managers and libraries ----

CTaxData_Form *CMultiProvsTaxMgr::track(CTaxData_Form *object, CProvincialTaxManager *maker, bool wizard)
{
    // The record lets FreeFormData() find the maker again and keeps the maker's library loaded. A
    // null object is passed through without a record.
    if (object && maker)
        m_objects[object] = Owner{maker, wizard};
    return object;
}

// Counts forms and wizard data alike; either keeps the maker from being destroyed.
bool CMultiProvsTaxMgr::hasLiveObjects(const CProvincialTaxManager *maker) const
{
    for (const auto &o : m_objects)
        if (o.second.maker == maker)
            return true;
    return false;
}

void CMultiProvsTaxMgr::destroy(Plugin &p)
{
    // The manager's destructor is the plug-in's code: it runs before the
    // library may go, and the library goes with its last hold.
    delete p.manager;
    p.manager = nullptr;
    if (p.library) {
        auto hold = libraryHolds().find(p.library->fileName());
        // With both spouses on the same plug-in the count is 2: the first destroy() leaves 1 and
        // deletes only its QLibrary object, the second reaches 0, drops the entry and unloads the
        // file.
        if (hold != libraryHolds().end() && --hold->second <= 0) {
            libraryHolds().erase(hold);
            p.library->unload();
        }
        delete p.library;
        p.library = nullptr;
    }
}

// The slot is empty afterwards in either case, so the next getProvMgr() for it makes a new
// manager, even while the old one waits in m_retired. The code must be within the slots, as it is
// not checked here.
void CMultiProvsTaxMgr::releaseSlot(int code)
{
    Plugin p{m_managers[code], m_libs[code]};
    m_managers[code] = nullptr;
    m_libs[code] = nullptr;
    if (!p.manager && !p.library)
        return;
    if (p.manager && hasLiveObjects(p.manager))
        m_retired.push_back(p);
    else
        destroy(p);
}

// Has to run after records leave m_objects, since nothing else destroys a retired manager. erase()
// gives the next position, so the iterator advances only on the path that keeps the entry.
void CMultiProvsTaxMgr::releaseRetiredIfDone()
{
    for (auto it = m_retired.begin(); it != m_retired.end();) {
        if (hasLiveObjects(it->manager)) {
            ++it;
            continue;
        }
        destroy(*it);
        it = m_retired.erase(it);
    }
}

// Does not free the forms themselves: managers with live objects are retired, and a later
// FreeFormData() or FreeWizardData() lets them go.
void CMultiProvsTaxMgr::FreeData()
{
    for (int i = 0; i < PROV_SLOT_COUNT; ++i)
        releaseSlot(i);
    releaseRetiredIfDone();
}

// Asks the recorded maker first, which is the only way to reach a retired one, as the loop further
// down covers just the slots. False means that the form is null or that no manager asked took it
// back; its record is then kept.
bool CMultiProvsTaxMgr::FreeFormData(CTaxData_Form *form, bool flag)
{
    if (!form)
        return false;
    auto known = m_objects.find(form);
    if (known != m_objects.end() && !known->second.wizard) {
        CProvincialTaxManager *maker = known->second.maker;
        if (maker->FreeFormData(form, flag)) {
            m_objects.erase(form);
            // This may destroy the maker and unload its code, so neither the maker nor the form
            // may be used after it.
            releaseRetiredIfDone();
            return true;
        }
    }
    for (CProvincialTaxManager *m : m_managers) {
        if (m && m->FreeFormData(form, flag)) {
            m_objects.erase(form);
            releaseRetiredIfDone();
            return true;
        }
    }
    return false;
}

bool CMultiProvsTaxMgr::FreeWizardData()
{
    // The call stands to the left of && so that it still runs after an earlier manager has
    // answered false; the other way round, one failure would leave the later managers unasked.
    bool all = true;
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            all = m->FreeWizardData() && all;
    // Retired managers are asked too, since wizard data may be all that keeps them loaded.
    for (Plugin &p : m_retired)
        all = p.manager->FreeWizardData() && all;
    // Wizard records are dropped whatever the managers answered, so they no longer hold back a
    // retired plug-in.
    for (auto it = m_objects.begin(); it != m_objects.end();)
        it = it->second.wizard ? m_objects.erase(it) : std::next(it);
    releaseRetiredIfDone();
    return all;
}

// ---- creation ----

CTaxData_Form *CMultiProvsTaxMgr::NewFormData(ENUMTYPE_FORM type, bool append)
{
    // In this mode the first loaded manager is asked for any type, and only a null answer leads on
    // to the form's own jurisdiction. In other modes that jurisdiction is used straight away.
    if (m_eMode == MODE_FROM_FILE) {
        if (CProvincialTaxManager *first = firstManager())
            if (CTaxData_Form *f = first->NewFormData(type, append))
                return track(f, first, false);
    }
    // A form of a jurisdiction whose plug-in is not the first (or none is
    // loaded, as in a non-resident return read from its file) comes from its
    // own jurisdiction's plug-in.
    const ENUMTYPE_PROVINCE own = getFormProv(type);
    if (own == PROV_NONE)
        return nullptr;
    CProvincialTaxManager *mgr = getProvMgr(own, false);
    return mgr ? track(mgr->NewFormData(type, append), mgr, false) : nullptr;
}

// The caller picks the plug-in here, without regard to getFormProv(), and it is loaded if need be.
CTaxData_Form *CMultiProvsTaxMgr::NewFormDataForProv(ENUMTYPE_PROVINCE code, ENUMTYPE_FORM type)
{
    CProvincialTaxManager *mgr = getProvMgr(code, false);
    return mgr ? track(mgr->NewFormData(type, false), mgr, false) : nullptr;
}

// Loads nothing, so it gives null until some manager is loaded. The wizard mark keeps
// FreeFormData() from going directly to the maker and lets FreeWizardData() drop the record.
CTaxData_Form *CMultiProvsTaxMgr::NewWizardData()
{
    CProvincialTaxManager *first = firstManager();
    return first ? track(first->NewWizardData(), first, true) : nullptr;
}

// Returns 0, with id and pages untouched, when the form has no jurisdiction or its plug-in cannot
// be had.
int CMultiProvsTaxMgr::ActivateForm(ENUMTYPE_FORM type, unsigned int *id, std::list<BaseTaxPage *> &pages)
{
    const ENUMTYPE_PROVINCE own = getFormProv(type);
    if (own == PROV_NONE)
        return 0;
    CProvincialTaxManager *mgr = getProvMgr(own, false);
    return mgr ? mgr->ActivateForm(type, id, pages) : 0;
}

// ---- fan-out to every manager ----

#define FOR_EACH_MANAGER(call)                                                                                     \
    for (CProvincialTaxManager *m : m_managers)                                                                    \
        if (m)                                                                                                     \
            m->call;

// Like the other fan-out methods, this runs over the loaded managers in slot order and loads none;
// with no manager loaded it does nothing.
void CMultiProvsTaxMgr::SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5)
{
    FOR_EACH_MANAGER(SetTaxReturnDefaultValues(t1, sch5))
}

void CMultiProvsTaxMgr::setTaxFormInfo(TaxData_T1New *t1, TaxData_Sch5 *sch5)
{
    FOR_EACH_MANAGER(setTaxFormInfo(t1, sch5))
}

void CMultiProvsTaxMgr::CalcLoggingCredit(TaxData_T1New *t1)
{
    FOR_EACH_MANAGER(CalcLoggingCredit(t1))
}

void CMultiProvsTaxMgr::CalcProvCredit(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                                       const std::list<TaxData_T2209_2036 *> &t2209s)
{
    FOR_EACH_MANAGER(CalcProvCredit(t1, t2203, sch5, t2209s))
}

void CMultiProvsTaxMgr::ExchangeDataBeforeCalc(bool isSpouse, int step, TaxData_T1New *t1)
{
    FOR_EACH_MANAGER(ExchangeDataBeforeCalc(isSpouse, step, t1))
}

void CMultiProvsTaxMgr::CalcProvTax_BeforeExchData(TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch3 *sch3,
                                                   TaxData_WS_D1 *wsd1, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9,
                                                   TaxData_Sch11 *sch11, TaxData_T1206New *t1206,
                                                   const std::list<TaxData_T2209_2036 *> &t2209s,
                                                   TaxData_T691New *t691, CTaxData_T1219 *t1219)
{
    FOR_EACH_MANAGER(CalcProvTax_BeforeExchData(t1, sch2, sch3, wsd1, sch5, sch9, sch11, t1206, t2209s, t691, t1219))
}

void CMultiProvsTaxMgr::CalcProvTax_AfterExchData(TaxData_T1New *t1, TaxData_T2203 *t2203, TaxData_Sch2 *sch2,
                                                  TaxData_Sch3 *sch3, TaxData_Sch9 *sch9, TaxData_T1206New *t1206,
                                                  const std::list<TaxData_T2209_2036 *> &t2209s,
                                                  TaxData_T691New *t691, CTaxData_T1219 *t1219,
                                                  TaxData_T2017New *t2017)
{
    FOR_EACH_MANAGER(CalcProvTax_AfterExchData(t1, t2203, sch2, sch3, sch9, t1206, t2209s, t691, t1219, t2017))
}

// Returns 0 whatever the managers do, as does afterCalcFormData(), so the result tells a caller
// nothing.
int CMultiProvsTaxMgr::beforeCalcFormData(int step, CTaxData_Form *form)
{
    FOR_EACH_MANAGER(beforeCalcFormData(step, form))
    return 0;
}

int CMultiProvsTaxMgr::afterCalcFormData(int step, CTaxData_Form *form)
{
    FOR_EACH_MANAGER(afterCalcFormData(step, form))
    return 0;
}

void CMultiProvsTaxMgr::CalcBenefit(bool isSpouse, TaxData_T1New *t1, TaxData_T1KSNew *summary)
{
    FOR_EACH_MANAGER(CalcBenefit(isSpouse, t1, summary))
}

void CMultiProvsTaxMgr::ReadDataFromWizards()
{
    FOR_EACH_MANAGER(ReadDataFromWizards())
}

void CMultiProvsTaxMgr::WriteDataToWizards()
{
    FOR_EACH_MANAGER(WriteDataToWizards())
}

// The same list goes to one manager after another and is not emptied in between.
void CMultiProvsTaxMgr::Validate(std::list<CString> &out, TaxData_T1New *t1, TaxData_Sch2 *sch2, TaxData_Sch5 *sch5,
                                 TaxData_Sch9 *sch9, TaxData_Sch11 *sch11, TaxData_T691New *t691,
                                 TaxData_T1206New *t1206)
{
    FOR_EACH_MANAGER(Validate(out, t1, sch2, sch5, sch9, sch11, t691, t1206))
}

void CMultiProvsTaxMgr::UpdateT1KST2203(TaxData_T1KSNew *summary, TaxData_T2203 *t2203, TaxData_Sch5 *sch5,
                                        TaxData_Sch9 *sch9)
{
    FOR_EACH_MANAGER(UpdateT1KST2203(summary, t2203, sch5, sch9))
}

#undef FOR_EACH_MANAGER

// ---- the first manager ----

ENUMTYPE_FORM CMultiProvsTaxMgr::FindRelatedForm1(ENUMTYPE_FORM type)
{
    CProvincialTaxManager *first = firstManager();
    return first ? first->FindRelatedForm1(type) : 0;
}

// With no manager loaded the result is 0 and the list is left as it was.
int CMultiProvsTaxMgr::GetIncomeThresholds(std::list<double> &out)
{
    CProvincialTaxManager *first = firstManager();
    return first ? first->GetIncomeThresholds(out) : 0;
}

// False also when no manager is loaded, so it does not prove that credit is left.
bool CMultiProvsTaxMgr::IsNonRefTaxCreditAllUsed()
{
    CProvincialTaxManager *first = firstManager();
    return first && first->IsNonRefTaxCreditAllUsed();
}

// ---- the main jurisdiction's manager ----

bool CMultiProvsTaxMgr::getProvAmountClaimed(int field, double &value)
{
    // Without a loaded manager for the main jurisdiction the answer is false and value is
    // untouched; the other overloads and the setter follow the same rule.
    CProvincialTaxManager *m = mainManager();
    return m && m->getProvAmountClaimed(field, value);
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int field, int &value)
{
    CProvincialTaxManager *m = mainManager();
    return m && m->getProvAmountClaimed(field, value);
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int field, CString &value)
{
    CProvincialTaxManager *m = mainManager();
    return m && m->getProvAmountClaimed(field, value);
}

bool CMultiProvsTaxMgr::setProvAmountClaimed(int field, double value)
{
    CProvincialTaxManager *m = mainManager();
    return m && m->setProvAmountClaimed(field, value);
}

// ---- coupled ----

namespace {
// Pairs this person's manager with the spouse's and runs the call once, on this side's manager
// with the other as argument. If either is lacking, or the mode is not MODE_FROM_FILE, the
// exchange is skipped without notice.
template <typename Call>
void withCoupled(ENUM_MultiProvsTaxMgrMode mode, CProvincialTaxManager *mine, CMultiProvsTaxMgr *spouse, Call call)
{
    if (mode != MODE_FROM_FILE || !mine || !spouse)
        return;
    if (CProvincialTaxManager *theirs = spouse->getModeOneProvMgr())
        call(mine, theirs);
}
} // namespace

void CMultiProvsTaxMgr::ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr *spouse)
{
    withCoupled(m_eMode, firstManager(), spouse, [](CProvincialTaxManager *m, CProvincialTaxManager *s) {
        m->ExchangeCoupledInfoAfterCalcTaxableIncome(s);
    });
}

void CMultiProvsTaxMgr::ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr *spouse)
{
    withCoupled(m_eMode, firstManager(), spouse, [](CProvincialTaxManager *m, CProvincialTaxManager *s) {
        m->ExchangeCoupledInfoForProvTax_MainlyS2(s);
    });
}

void CMultiProvsTaxMgr::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr *spouse)
{
    withCoupled(m_eMode, firstManager(), spouse, [](CProvincialTaxManager *m, CProvincialTaxManager *s) {
        m->ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(s);
    });
}

void CMultiProvsTaxMgr::ValidateWithCoupled(std::list<CString> &out, CMultiProvsTaxMgr *spouse)
{
    // The list is captured by reference so that messages land in the caller's list, not in a copy.
    withCoupled(m_eMode, firstManager(), spouse,
                [&out](CProvincialTaxManager *m, CProvincialTaxManager *s) { m->ValidateWithCoupled(out, s); });
}

// ---- the rest ----

int CMultiProvsTaxMgr::IsEligibleForElectronicFile()
{
    // The first answer other than 0 wins and later managers are not asked: 0, 5, 7 in slot order
    // gives 5. With no manager loaded the result is 0.
    for (CProvincialTaxManager *m : m_managers)
        if (m)
            if (int r = m->IsEligibleForElectronicFile())
                return r;
    return 0;
}

// True means go on: no manager had a message, or each question was accepted. The first refusal
// ends it, and the remaining messages and managers are skipped.
bool CMultiProvsTaxMgr::AnyMsgBeforeNetfile(TaxData_T1New *t1, TaxData_Sch11 *sch11)
{
    for (CProvincialTaxManager *m : m_managers) {
        if (!m)
            continue;
        std::list<CString> messages;
        m->AnyMsgBeforeNetfile(t1, sch11, messages);
        for (const CString &text : messages)
            if (!CMessageHook::question(nullptr, QStringLiteral("Corvella Warning Message"), text))
                return false;
    }
    return true;
}
