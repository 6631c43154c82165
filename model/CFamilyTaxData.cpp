#include "CFamilyTaxData.h"
#include "CBenefitEstimates.h"
#include "CCoupledExchange.h"
#include "CImportLastYear.h"
#include "CMessageHook.h"
#include "CSetCoupledFlagObj.h"
#include "FormPredicates.h"
#include "MyDataStream.h"
#include "shell/AppServices.h"
#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr int kFormT1 = 1;
constexpr int kFormT1032 = 118;
constexpr int kFormT1159 = 161;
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

bool CFamilyTaxData::operator!=(CFamilyTaxData &other)
{
    return *m_persons[0] != *other.m_persons[0] || *m_persons[1] != *other.m_persons[1];
}

int CFamilyTaxData::setCurIndv(int index)
{
    if (index >= -2 && index <= 11)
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = kResultCannotOpen;
        return nullptr;
    }
    auto *family = new CFamilyTaxData(MODE_FROM_FILE);
    MyDataStream ar(&file, false);
    try {
        result = family->serialize(AppServices::s_appPurpose, ar);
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
    int r = 0;
    {
        MyDataStream ar(&file, true);
        r = serialize(AppServices::s_appPurpose, ar);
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

// ---- Schedule 6 hint ----

bool CFamilyTaxData::MaySchedule6Needed() const
{
    return CBenefitEstimates::familyMaySchedule6Needed(*this);
}
