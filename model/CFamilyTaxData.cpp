#include "CFamilyTaxData.h"
#include "CBenefitEstimates.h"
#include "CCoupledExchange.h"
#include "CImportLastYear.h"
#include "CMessageHook.h"
#include "CSetCoupledFlagObj.h"
#include "FileUtil.h"
#include "FormPredicates.h"
#include "MyDataStream.h"
#include "CModelContext.h"
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include "CFormFactory.h"
#include "DataNewReturnBasic.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "FormTypes.h"
#include "TaxData_T1New.h"
#include "TaxData_T778New.h"
#include <QTextStream>
#include <utility>

namespace {
constexpr int kFormT1 = 1;
constexpr int kFormT1032 = 118;
constexpr int kFormT1159 = 161;

// A single person's items point at nobody.
void clearSharedIds(IndividualTaxData *p)
{
    for (auto *it : p->forms())
        it->sharedId = 0;
    for (auto *it : p->slips())
        it->sharedId = 0;
}
}

CFamilyTaxData::CFamilyTaxData(ENUM_MultiProvsTaxMgrMode mode) : m_eMode(mode)
{
    m_persons[0] = new IndividualTaxData(mode, &m_deps);
    m_persons[1] = new IndividualTaxData(mode, &m_deps);
}

CFamilyTaxData::~CFamilyTaxData()
{
    FreeData();
    delete m_persons[0];
    delete m_persons[1];
}

void CFamilyTaxData::FreeData()
{
    m_deps.clear();
    m_persons[0]->FreeData();
    m_persons[1]->FreeData();
    m_iCurIndv = kTaxpayer;
}

bool CFamilyTaxData::softCopy(CFamilyTaxData &other)
{
    const bool a = m_persons[0]->softCopy(*other.m_persons[0]);
    const bool b = m_persons[1]->softCopy(*other.m_persons[1]);
    m_iCurIndv = other.m_iCurIndv;
    m_deps = other.m_deps;
    return a && b;
}

CFamilyTaxData &CFamilyTaxData::operator=(CFamilyTaxData &other)
{
    if (this == &other)
        return *this;
    *m_persons[0] = *other.m_persons[0];
    *m_persons[1] = *other.m_persons[1];
    m_iCurIndv = other.m_iCurIndv;
    m_deps = other.m_deps;
    return *this;
}

bool CFamilyTaxData::operator==(CFamilyTaxData &other)
{
    return *m_persons[0] == *other.m_persons[0] && *m_persons[1] == *other.m_persons[1] && m_deps == other.m_deps;
}

int CFamilyTaxData::setCurIndv(int index)
{
    // Only the taxpayer and the spouse have a return; any other index would
    // leave every forwarder without a person.
    if (index == kTaxpayer || index == kSpouse)
        m_iCurIndv = index;
    return m_iCurIndv;
}

IndividualTaxData *CFamilyTaxData::_getIndvTaxData(int index) const
{
    if (index == kTaxpayer)
        return m_persons[0];
    if (index == kSpouse)
        return m_persons[1];
    if (index >= 0 && index + 2 < kPersonSlots)
        return m_persons[index + 2];
    return nullptr;
}

IndividualTaxData *CFamilyTaxData::getNonCurIndvTaxData() const
{
    if (m_iCurIndv == kTaxpayer)
        return m_persons[1];
    if (m_iCurIndv == kSpouse)
        return m_persons[0];
    return nullptr;
}

bool CFamilyTaxData::HasForm(ENUMTYPE_FORM type) const
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p && p->HasForm(type);
}

CTaxData_Form *CFamilyTaxData::GetFormData(ENUMTYPE_FORM type, bool create)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->GetFormData(type, create) : nullptr;
}

STRUCT_FORMDATA_ITEM_2004 *CFamilyTaxData::GetFormDataItem(ENUMTYPE_FORM type, bool create)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->GetFormDataItem(type, create) : nullptr;
}

int CFamilyTaxData::GetCountOfForm(ENUMTYPE_FORM type) const
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->GetCountOfForm(type) : 0;
}

STRUCT_SLIPDATA_ITEM_2004 *CFamilyTaxData::NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->NewSlipData(type, id, sharedId) : nullptr;
}

STRUCT_NOTEDATA_ITEM_2004 *CFamilyTaxData::NewNoteData(int id)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->NewNoteData(id) : nullptr;
}

void CFamilyTaxData::RemoveNoteData(CTaxData_Form *note)
{
    if (IndividualTaxData *p = getCurIndvTaxData())
        p->RemoveNoteData(note);
}

void CFamilyTaxData::RemoveSlipData(CTaxData_Form *slip)
{
    if (IndividualTaxData *p = getCurIndvTaxData())
        p->RemoveSlipData(slip);
}

STRUCT_FORMDATA_ITEM_2004 *CFamilyTaxData::NewFormDataItem(ENUMTYPE_FORM type, int id, bool append, int sharedId,
                                                           bool init)
{
    IndividualTaxData *p = getCurIndvTaxData();
    if (!p)
        return nullptr;
    STRUCT_FORMDATA_ITEM_2004 *item = p->NewFormDataItem(type, id, append, sharedId, init);
    if (item && type == kFormT1032 && IsCoupledReturn()) {
        if (IndividualTaxData *o = getNonCurIndvTaxData())
            o->GetFormDataItem(kFormT1032, true);
    }
    return item;
}

void CFamilyTaxData::RemoveFormData(CTaxData_Form *form, bool, bool withRelated)
{
    if (IndividualTaxData *p = getCurIndvTaxData())
        p->RemoveFormData(form, true, withRelated);
}

bool CFamilyTaxData::IsCoupledReturn() const
{
    if (m_persons[0]->HasForm(kFormT1))
        return m_persons[1]->HasForm(kFormT1);
    return m_persons[1]->HasForm(kFormT1159);
}

bool CFamilyTaxData::IsTaxFormSharedWithSpouse(CTaxData_Form *form) const
{
    IndividualTaxData *p = getCurIndvTaxData();
    return IsCoupledReturn() && p && p->GetSharedFormID(form) > 0;
}

bool CFamilyTaxData::IsTaxSlipSharedWithSpouse(CTaxData_Form *slip) const
{
    IndividualTaxData *p = getCurIndvTaxData();
    return IsCoupledReturn() && p && p->GetSharedSlipID(slip) > 0;
}

void CFamilyTaxData::ShareTaxFormWithSpouse(CTaxData_Form *form, int otherId)
{
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    if (!form || !me || !other || !IsFormSharable(form->getType()))
        return;
    STRUCT_FORMDATA_ITEM_2004 *mine = me->FindFormItem(form);
    if (!mine || mine->id <= 0)
        return;
    const int type = form->getType();
    if (IsSFDForm(type)) {
        if (otherId > 0) {
            // The twin is the other person's form with that ID, not just any
            // form of the type.
            STRUCT_FORMDATA_ITEM_2004 *twin = other->FindFormItemById(otherId);
            if (!twin || twin->type != type)
                return;
            twin->sharedId = mine->id;
            mine->sharedId = otherId;
        } else {
            STRUCT_FORMDATA_ITEM_2004 *twin =
                other->NewFormDataItem(type, other->GetNextUniqueID(), true, mine->id, true);
            if (!twin)
                return;
            twin->pForm->CopyFrom(form);
            mine->sharedId = twin->id;
        }
        return;
    }
    STRUCT_FORMDATA_ITEM_2004 *twin = other->GetFormDataItem(type, true);
    if (!twin)
        return;
    twin->sharedId = mine->id;
    mine->sharedId = twin->id;
}

void CFamilyTaxData::ShareTaxSlipWithSpouse(CTaxData_Form *slip, int otherId)
{
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    if (!slip || !me || !other || !IsSlipSharable(slip->getType()))
        return;
    STRUCT_SLIPDATA_ITEM_2004 *mine = me->FindSlipItem(slip);
    if (!mine || mine->id <= 0)
        return;
    if (otherId > 0) {
        STRUCT_SLIPDATA_ITEM_2004 *twin = other->FindSlipItemById(otherId);
        if (!twin || twin->type != mine->type)
            return;
        twin->sharedId = mine->id;
        mine->sharedId = otherId;
        return;
    }
    STRUCT_SLIPDATA_ITEM_2004 *twin = other->NewSlipData(mine->type, other->GetNextUniqueID(), mine->id);
    if (!twin)
        return;
    twin->pSlip->CopyFrom(slip);
    mine->sharedId = twin->id;
}

void CFamilyTaxData::UnShareTaxFormWithSpouse(CTaxData_Form *form)
{
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    if (!form || !me || !other)
        return;
    STRUCT_FORMDATA_ITEM_2004 *mine = me->FindFormItem(form);
    if (!mine)
        return;
    // The twin is found by its ID; un-sharing never creates a form in the
    // spouse's return.
    if (mine->sharedId > 0) {
        STRUCT_FORMDATA_ITEM_2004 *twin = other->FindFormItemById(mine->sharedId);
        if (twin && twin->type == mine->type)
            twin->sharedId = 0;
    }
    mine->sharedId = 0;
}

void CFamilyTaxData::UnShareTaxSlipWithSpouse(CTaxData_Form *slip)
{
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    if (!slip || !me || !other)
        return;
    STRUCT_SLIPDATA_ITEM_2004 *mine = me->FindSlipItem(slip);
    if (!mine)
        return;
    if (mine->sharedId > 0) {
        STRUCT_SLIPDATA_ITEM_2004 *twin = other->FindSlipItemById(mine->sharedId);
        if (twin && twin->type == mine->type)
            twin->sharedId = 0;
    }
    mine->sharedId = 0;
}

// ---- calculation driver ----

void CFamilyTaxData::logCall(const QString &entry)
{
    if (m_pCallLog)
        m_pCallLog->push_back(entry);
}

int CFamilyTaxData::calcPerson(IndividualTaxData *p, bool fromWizard, int changedType, int step)
{
    const bool isSpouse = p == m_persons[1];
    if (m_pCallLog) {
        QString e = QStringLiteral("%1:%2").arg(isSpouse ? "sp" : "tp").arg(step);
        if (changedType)
            e += QStringLiteral(" type=%1").arg(changedType);
        if (fromWizard)
            e += QStringLiteral(" wizard");
        logCall(e);
    }
    return p->Calculate(fromWizard, changedType, IndividualTaxData::EnumCalculateStep(step), isSpouse);
}

void CFamilyTaxData::UpdateLinkedCopy(ENUMTYPE_FROM kind, CTaxData_Form *changed)
{
    if (!changed || !IsCoupledReturn())
        return;
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    if (!me || !other)
        return;
    if (kind == FROM_SLIP) {
        STRUCT_SLIPDATA_ITEM_2004 *mine = me->FindSlipItem(changed);
        if (!mine || mine->sharedId < 1)
            return;
        STRUCT_SLIPDATA_ITEM_2004 *twin = other->FindSlipItemById(mine->sharedId);
        if (twin && twin->type == mine->type && twin->pSlip)
            twin->pSlip->SyncSharedCopy(changed);
        else
            mine->sharedId = 0;
        return;
    }
    if (kind != FROM_FORM)
        return;
    STRUCT_FORMDATA_ITEM_2004 *mine = me->FindFormItem(changed);
    if (!mine || mine->sharedId < 1)
        return;
    // The twin is the other person's form with the shared ID, never just any
    // form of the type. Only when the other person holds no form of the type
    // at all is the twin made anew.
    STRUCT_FORMDATA_ITEM_2004 *twin = other->FindFormItemById(mine->sharedId);
    if (twin && twin->type != mine->type)
        twin = nullptr;
    if (!twin && !other->HasForm(mine->type)) {
        twin = other->NewFormDataItem(mine->type, other->GetNextUniqueID(), true, mine->id, true);
        if (twin)
            mine->sharedId = twin->id;
    }
    if (twin && twin->pForm)
        twin->pForm->SyncSharedCopy(changed);
    else
        mine->sharedId = 0;
}

int CFamilyTaxData::Calculate(ENUMTYPE_FROM from, CTaxData_Form *changed)
{
    IndividualTaxData *tp = m_persons[0];
    if (tp->IsT1159Only()) {
        calcPerson(tp, false, 0, IndividualTaxData::CalcStep_Prepare);
        return 0;
    }
    const int kind = changed ? changed->getKind() : FROM_NONE;
    const int changedType = changed ? changed->getType() : 0;
    const bool coupled = IsCoupledReturn();
    IndividualTaxData *cur = m_iCurIndv == kSpouse ? m_persons[1] : tp;
    IndividualTaxData *other = cur == tp ? m_persons[1] : tp;
    (void)from; // the kind is read from the changed object itself

    if (coupled && changed)
        UpdateLinkedCopy(ENUMTYPE_FROM(kind), changed);

    const bool fromWizard = kind == FROM_WIZARD;
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (coupled) {
            for (int step = IndividualTaxData::CalcStep_Prepare; step <= IndividualTaxData::CalcStep_Finish; ++step) {
                count += calcPerson(cur, fromWizard, changedType, step);
                count += calcPerson(other, false, 0, step);
                ExchangeCoupledTaxData(IndividualTaxData::EnumCalculateStep(step));
            }
            logCall(cur == tp ? QStringLiteral("t1ks:tp") : QStringLiteral("t1ks:sp"));
            cur->UpdateT1KS(true, other);
            logCall(other == tp ? QStringLiteral("t1ks:tp") : QStringLiteral("t1ks:sp"));
            other->UpdateT1KS(false, cur);
        } else {
            for (int step = IndividualTaxData::CalcStep_Prepare; step <= IndividualTaxData::CalcStep_Finish; ++step)
                count += calcPerson(tp, fromWizard, changedType, step);
            logCall(QStringLiteral("t1ks:tp"));
            tp->UpdateT1KS(true, nullptr);
        }
    }
    return count;
}

void CFamilyTaxData::ExchangeCoupledTaxData(IndividualTaxData::EnumCalculateStep step)
{
    if (step < IndividualTaxData::CalcStep_Prepare || step > IndividualTaxData::CalcStep_ProvincialTax
        || !IsCoupledReturn())
        return;
    IndividualTaxData *cur = m_iCurIndv == kSpouse ? m_persons[1] : m_persons[0];
    IndividualTaxData *other = cur == m_persons[0] ? m_persons[1] : m_persons[0];
    if (m_pCallLog) // the entry is only formatted for a log
        logCall(QStringLiteral("exchange:%1").arg(int(step)));
    CCoupledExchange(*cur, *other, m_eMode).run(step);
}

// ---- return file ----

namespace {
bool personOk(int r)
{
    // A person record answers its data version (65536 and up) on success.
    return r >= 65536;
}
} // namespace

int CFamilyTaxData::serialize(unsigned char purpose, MyDataStream &ar)
{
    const bool reading = ar.IsLoading();
    int r = m_persons[0]->serialize(purpose, ar);
    if (r == 119) {
        qInfo() << "data file not for this version";
        return 119;
    }
    if (!personOk(r))
        return r;
    // A return without a jurisdiction is only a damaged file when it is read;
    // saving one writes it like any other.
    if (reading && m_persons[0]->getProvince() == PROV_NONE) {
        qInfo() << "===>serializing province NONE";
        CMessageHook::information(
            nullptr, QStringLiteral("Corvella 2020"),
            QStringLiteral("The file being opened may be damaged, please verify the data after opening."));
        return -1;
    }
    r = m_persons[1]->serialize(purpose, ar);
    if (!personOk(r))
        return r;
    if (!m_deps.serilize(ar, m_persons[0]->m_iDataVersion))
        return reading ? IndividualTaxData::kResultDamaged : kResultSaveFailed;

    if (reading) {
        if (shouldCheckReadPassword()) {
            QString typed;
            const bool accepted = CMessageHook::inputText(
                nullptr, QStringLiteral("Enter password to open file"),
                QStringLiteral("Please enter the password for this return file\n"
                               "This return file is proetected by a password\n"
                               "Press 'Cancel' button to cancel"),
                typed, true);
            if (!accepted || !checkReadPassword(typed))
                return kResultPassword;
            // Kept in memory, and on the summary where it is typed (its record
            // does not carry it), so that saving again keeps the password.
            for (IndividualTaxData *p : {m_persons[0], m_persons[1]}) {
                if (!p->matchFilePassword(typed))
                    continue;
                p->m_strPassword = typed;
                if (CTaxData_Form *summary = p->GetFormData(93, false))
                    summary->setValue(QStringLiteral("password"), typed);
            }
        }
        m_persons[0]->DoSthAfterReading(purpose);
        m_persons[1]->DoSthAfterReading(purpose);
    }

    bool coupled = IsCoupledReturn();
    CSetCoupledFlagObj setter;
    m_persons[0]->EnumTaxForms(&setter, &coupled);
    m_persons[1]->EnumTaxForms(&setter, &coupled);
    m_persons[0]->SetCoupledReturn(coupled);
    m_persons[1]->SetCoupledReturn(coupled);

    _extraSerialize(purpose, ar);
    if (!ar.ok())
        return reading ? IndividualTaxData::kResultDamaged : kResultSaveFailed;
    return 0;
}

int CFamilyTaxData::_extraSerialize(unsigned char, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << qint32(1);
    } else {
        qint32 a = 0, b = 0;
        ar >> a >> b;
    }
    m_settings.serialize(ar);
    return 0;
}

CFamilyTaxData *CFamilyTaxData::serializeFromFile(const CString &path, int &result)
{
    // Only a regular file: a FIFO or a device would block or never end.
    // The file is read into memory in one go and the records are read from
    // there; only a file too large for that is read from the disk as it goes.
    constexpr qint64 kMaxInMemoryBytes = 64LL << 20;
    QByteArray bytes;
    bool tooLarge = false;
    const bool inMemory = readRegularFile(path, kMaxInMemoryBytes, bytes, &tooLarge);
    QFile file;
    if (!inMemory && !(tooLarge && openRegularFileForReading(file, path))) {
        result = kResultCannotOpen;
        return nullptr;
    }
    auto *family = new CFamilyTaxData(MODE_FROM_FILE);
    MyDataStream ar = inMemory ? MyDataStream(bytes) : MyDataStream(&file, false);
    try {
        result = family->serialize(CModelContext::appPurpose(), ar);
    } catch (...) {
        result = IndividualTaxData::kResultDamaged;
    }
    file.close();
    return family;
}

bool CFamilyTaxData::shouldCheckReadPassword() const
{
    return m_persons[0]->m_iDataVersion >= 66034 && m_persons[0]->hasFilePassword();
}

bool CFamilyTaxData::checkReadPassword(const CString &typed) const
{
    return m_persons[0]->matchFilePassword(typed);
}

int CFamilyTaxData::saveToFile(const QString &path, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("The return file %1 could not be saved: %2").arg(path, why);
        return kResultSaveFailed;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Names and S.I.N.s: the new file is the owner's alone, whatever the umask
    // or the mode of the file it replaces.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    int r = 0;
    {
        MyDataStream ar(&file, true);
        r = serialize(CModelContext::appPurpose(), ar);
        if (r == 0 && !ar.ok())
            r = kResultSaveFailed;
    }
    // Flushed here and checked: commit() alone may report success for data
    // that never reached the file.
    const bool flushed = r == 0 && file.flush();
    if (r != 0 || !flushed || file.error() != QFileDevice::NoError) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QStringLiteral("writing failed (code %1)").arg(r);
        file.cancelWriting();
        fail(why);
        return r != 0 ? r : kResultSaveFailed;
    }
    if (!file.commit())
        return fail(file.errorString());
    if (error)
        error->clear();
    return 0;
}

// ---- prior-year import ----

void CFamilyTaxData::Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM *param)
{
    CImportLastYear::importFamily(*this, param);
}

// ---- new return, province change, coupling ----

int CFamilyTaxData::NewData(DataNewReturnBasic *w)
{
    IndividualTaxData *tp = m_persons[0];
    const auto status = ENUMTYPE_MARITAL_STATUS(int(w->fld_MaritalStatus));
    tp->NewData(ENUMTYPE_PROVINCE(int(w->fld_TaxPronv)), w->fld_FirstName.value(), w->fld_LastName.value(),
                w->fld_sin.value(), w->fld_dob.value(), status, w->fld_FirstNameSpouse.value(),
                w->fld_LastNameSpouse.value(), w->fld_sinSpouse.value(), w->fld_dobSpouse.value());
    const struct
    {
        const CBoolField &box;
        ENUMTYPE_FORM type;
    } ticks[] = {
        {w->fld_bSch3, FORM_SCH3},   {w->fld_bSch4, FORM_FED_WORKSHEET}, {w->fld_bSch6, FORM_SCH6},
        {w->fld_bSch7, FORM_SCH7},   {w->fld_bSch9, FORM_SCH9},          {w->fld_bSch11, FORM_SCH11},
        {w->fld_bSch15, FORM_SCH15}, {w->fld_bT776, FORM_T776},          {w->fld_bT2125, FORM_T2125},
        {w->fld_bT1DD, FORM_T1DD},
    };
    for (const auto &t : ticks) {
        if (!t.box)
            continue;
        if (t.type == FORM_SCH11)
            tp->GetS11FormData();
        else
            tp->GetFormData(t.type, true);
    }
    if (status == MARITAL_MARRIED || status == MARITAL_COMMON_LAW)
        tp->GetS2FormData();
    m_deps.clear();
    return Calculate(FROM_NONE, nullptr);
}

bool CFamilyTaxData::ChangeProvince(ENUMTYPE_PROVINCE oldCode, ENUMTYPE_PROVINCE newCode, int both)
{
    if (!IndividualTaxData::isEditionJurisdiction(newCode))
        return false;
    if (both && IsCoupledReturn()) {
        m_persons[0]->ChangeProvince(oldCode, newCode);
        return m_persons[1]->ChangeProvince(oldCode, newCode);
    }
    IndividualTaxData *p = getCurIndvTaxData();
    return p && p->ChangeProvince(oldCode, newCode);
}

ENUMTYPE_FORM CFamilyTaxData::FindExtraFormToBeAdded(ENUMTYPE_FORM type)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->FindExtraFormToBeAdded(type) : 0;
}

bool CFamilyTaxData::CoupleTaxReturn(CFamilyTaxData *other)
{
    IndividualTaxData *tp = m_persons[0];
    IndividualTaxData *sp = m_persons[1];
    sp->FreeData();
    *sp = *other->m_persons[0];
    clearSharedIds(tp);
    clearSharedIds(sp);
    tp->SetCoupledReturn(true);
    sp->SetCoupledReturn(true);
    const auto married = [](int s) { return s == MARITAL_MARRIED || s == MARITAL_COMMON_LAW; };
    const ENUMTYPE_MARITAL_STATUS mine = tp->GetMaritalStatus();
    const ENUMTYPE_MARITAL_STATUS theirs = sp->GetMaritalStatus();
    if (married(mine)) {
        sp->SetMaritalStatus(mine);
    } else if (married(theirs)) {
        tp->SetMaritalStatus(theirs);
    } else {
        tp->SetMaritalStatus(MARITAL_MARRIED);
        sp->SetMaritalStatus(MARITAL_MARRIED);
    }
    return true;
}

bool CFamilyTaxData::DeCoupleReturn(bool keepSpouse)
{
    if (!IsCoupledReturn())
        return false;
    if (keepSpouse)
        std::swap(m_persons[0], m_persons[1]);
    // The dropped person's record goes as a whole (its plug-in objects first).
    m_persons[1]->FreeData();
    delete m_persons[1];
    m_persons[1] = new IndividualTaxData(m_eMode, &m_deps);
    clearSharedIds(m_persons[0]);
    m_persons[0]->SetCoupledReturn(false);
    m_iCurIndv = kTaxpayer;
    return true;
}

int CFamilyTaxData::SyncT778ToSpouseReturn()
{
    if (!IsCoupledReturn())
        return 0;
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    auto *mine = me ? dynamic_cast<TaxData_T778New *>(me->GetFormData(FORM_T778, false)) : nullptr;
    auto *theirs = other ? dynamic_cast<TaxData_T778New *>(other->GetFormData(FORM_T778, false)) : nullptr;
    if (!mine || !theirs)
        return 1;
    theirs->SyncWithSpouseT778(mine);
    return 0;
}

int CFamilyTaxData::SyncMailingAddrToSpouseReturn()
{
    if (!IsCoupledReturn())
        return 0;
    IndividualTaxData *me = getCurIndvTaxData();
    IndividualTaxData *other = getNonCurIndvTaxData();
    auto *mine = me ? dynamic_cast<TaxData_T1New *>(me->getT1()) : nullptr;
    auto *theirs = other ? dynamic_cast<TaxData_T1New *>(other->getT1()) : nullptr;
    if (!mine || !theirs)
        return 0;
    theirs->SyncWithSpouseMailingAddr(mine);
    return 1;
}

int CFamilyTaxData::CopyTaxPreparerInfo()
{
    if (IndividualTaxData *p = getCurIndvTaxData())
        p->CopyTaxPreparerInfo();
    if (IndividualTaxData *o = getNonCurIndvTaxData())
        o->CopyTaxPreparerInfo();
    return 0;
}

void CFamilyTaxData::getFamilyFullName(CString &taxpayer, CString &spouse)
{
    taxpayer.clear();
    spouse.clear();
    m_persons[0]->getFedStringClaimed(17, taxpayer);
    if (IsCoupledReturn())
        m_persons[1]->getFedStringClaimed(17, spouse);
}

void CFamilyTaxData::GetActiveProvinces(std::list<unsigned int> &out)
{
    IndividualTaxData *p = m_iCurIndv == kSpouse ? m_persons[1] : m_persons[0];
    p->getProvMgrs().GetActiveProvinces(out);
}

void CFamilyTaxData::CreateTestPrintFile()
{
    IndividualTaxData *tp = m_persons[0];
    // A return of this edition's own jurisdiction: one that can be written and read back.
    tp->setProvince(PROV_NR);
    tp->getProvMgrs().setMainProvince(PROV_NR);
    for (int type = 1; type <= FORM_MAX; ++type) {
        if (IsFormExpired(type, 0))
            continue;
        // The plug-in objects come through this return's own manager, so each
        // is freed by the plug-in that made it before its library goes.
        CTaxData_Form *form = nullptr;
        for (int code = 1; code < PROV_SLOT_COUNT && !form; ++code)
            if (IsProvinceSupported(code))
                form = tp->getProvMgrs().NewFormDataForProv(ENUMTYPE_PROVINCE(code), type);
        if (!form)
            form = IndividualTaxData::AllocFedFormData(type);
        if (!form)
            continue;
        form->FillTestValues();
        auto *item = new STRUCT_FORMDATA_ITEM_2004;
        item->type = type;
        item->id = tp->GetNextUniqueID();
        item->pForm = form;
        tp->forms().push_back(item);
    }
}

// ---- person data of the current person ----

bool CFamilyTaxData::getFedStringClaimed(int field, CString &out)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p && p->getFedStringClaimed(field, out);
}

bool CFamilyTaxData::getFedAmountClaimed(int field, double &out)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p && p->getFedAmountClaimed(field, out);
}

bool CFamilyTaxData::getFedAmountClaimed(int field, int &out)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p && p->getFedAmountClaimed(field, out);
}

bool CFamilyTaxData::setFedString(int field, const CString &value)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p && p->setFedString(field, value);
}

bool CFamilyTaxData::setFedAmount(int field, int value, double amount)
{
    IndividualTaxData *p = getCurIndvTaxData();
    if (!p)
        return false;
    const bool done = p->setFedAmount(field, value, amount);
    if ((field == 10321 || field == 10322) && IsCoupledReturn())
        if (IndividualTaxData *o = getNonCurIndvTaxData())
            o->setFedAmount(field, value, amount);
    return done;
}

// ---- status, result lines, report, selector, file names ----

void getShortResult(const CString &name, double balance, CString &out)
{
    const QByteArray n = name.toUtf8();
    if (balance > 0)
        out = CString::Formatted("%s [Bal. Due: %.2f]", n.constData(), balance);
    else
        out = CString::Formatted("%s [Refund: %.2f]", n.constData(), balance < 0 ? -balance : 0.0);
}

CString CFamilyTaxData::GetReturnStatusString(int i)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->GetReturnStatusString(i) : CString();
}

CString CFamilyTaxData::GetFamilyReturnStatusString()
{
    if (!IsCoupledReturn())
        return m_persons[0]->GetReturnStatusString(0);
    if (!m_persons[0]->getT1() || !m_persons[1]->getT1())
        return CString("No tax return is opened.");
    double total = 0, net = 0, taxable = 0, balance = 0;
    for (IndividualTaxData *p : {m_persons[0], m_persons[1]}) {
        double v = 0;
        p->getFedAmountClaimed(150, v);
        total += v;
        v = 0;
        p->getFedAmountClaimed(236, v);
        net += v;
        v = 0;
        p->getFedAmountClaimed(260, v);
        taxable += v;
        v = 0;
        p->getFedAmountClaimed(483, v);
        balance += v;
    }
    if (balance < 0)
        return CString::Formatted("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f",
                                  total, net, taxable, -balance);
    return CString::Formatted("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f",
                              total, net, taxable, balance);
}

void CFamilyTaxData::GetFamilyReturnStatus(double &taxpayer, double &spouse, double &family)
{
    taxpayer = spouse = family = 0;
    if (IsCoupledReturn()) {
        if (!m_persons[0]->getT1() || !m_persons[1]->getT1())
            return;
        m_persons[0]->getFedAmountClaimed(483, taxpayer);
        m_persons[1]->getFedAmountClaimed(483, spouse);
        family = taxpayer + spouse;
        return;
    }
    m_persons[0]->getFedAmountClaimed(483, taxpayer);
    family = taxpayer;
}

void CFamilyTaxData::getFamilyResult(CString &taxpayer, CString &spouse, CString &family)
{
    taxpayer.clear();
    spouse.clear();
    family.clear();
    CString name;
    double tpBalance = 0;
    m_persons[0]->getFedStringClaimed(11, name);
    m_persons[0]->getFedAmountClaimed(483, tpBalance);
    getShortResult(name, tpBalance, taxpayer);
    if (!IsCoupledReturn())
        return;
    CString spName;
    double spBalance = 0;
    m_persons[1]->getFedStringClaimed(11, spName);
    m_persons[1]->getFedAmountClaimed(483, spBalance);
    getShortResult(spName, spBalance, spouse);
    getShortResult(CString("Family"), tpBalance + spBalance, family);
}

void CFamilyTaxData::getReport(int, QString &out)
{
    std::list<IndividualTaxData *> persons{m_persons[0]};
    if (IsCoupledReturn())
        persons.push_back(m_persons[1]);
    for (IndividualTaxData *p : persons) {
        CTaxData_Form *t1 = p->getT1();
        if (!t1)
            continue;
        const int status = t1->value(QStringLiteral("filingStatus")).toInt();
        if (status == 1 || status == 3)
            continue;
        CString full;
        if (auto *real = dynamic_cast<TaxData_T1New *>(t1))
            real->ConstructFullName(full);
        out += full;
        out += status == 2 ? QStringLiteral(": (amended)") : QStringLiteral(": (not filed/unknown)");
        out += QStringLiteral("  ");
    }
}

QList<QPair<QString, int>> CFamilyTaxData::personSelectorEntries()
{
    QList<QPair<QString, int>> entries;
    CString name;
    m_persons[0]->getFedStringClaimed(17, name);
    entries.append({name.trimmed().isEmpty() ? QStringLiteral("(self)") : QString(name), kTaxpayer});
    if (IsCoupledReturn()) {
        CString sp;
        m_persons[1]->getFedStringClaimed(17, sp);
        entries.append({sp.trimmed().isEmpty() ? QStringLiteral("(spouse/common-law)") : QString(sp), kSpouse});
    }
    return entries;
}

QString CFamilyTaxData::GetReturnFileNameWithoutSuffix()
{
    QString stem = m_persons[0]->GetReturnFileNameWithoutSuffix();
    if (IsCoupledReturn())
        stem += QLatin1Char('_') + m_persons[1]->GetReturnFileNameWithoutSuffix();
    return stem;
}

CString CFamilyTaxData::GetNetfileNameWithoutSuffix()
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->GetNetfileNameWithoutSuffix() : CString();
}

int CFamilyTaxData::getSlipSummary(QTextStream &out)
{
    IndividualTaxData *p = getCurIndvTaxData();
    return p ? p->getSlipSummary(out) : 0;
}

void CFamilyTaxData::updateFilingStatus(ENUMTYPE_FORM type, int status, const CString &value)
{
    if (IndividualTaxData *p = getCurIndvTaxData())
        p->updateFilingStatus(type, status, value);
}

// ---- Schedule 6 hint ----

bool CFamilyTaxData::MaySchedule6Needed() const
{
    return CBenefitEstimates::familyMaySchedule6Needed(*this);
}
