#include "StructureCommandRunner.h"
#include "AddTaxFormDlg.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DataDlgChangeProv.h"
#include "DlgChangeFormOrder.h"
#include "DlgChangeProv_tab1.h"
#include "DlgDeCoupleReturn.h"
#include "DlgMsgWithLink.h"
#include "FolderView.h"
#include "FormPredicates.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "ReturnWindowHost.h"
#include "TabWndApp.h"
#include "TaxData_TaxNote.h"
#include "WizardBase.h"
#include "ui_Form_Return.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

namespace {
const char *const kCoupledOnly = "Sharing tax form/slip can only be done in a coupled return file.";
const char *const kShared =
    "Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly.";
} // namespace

StructureCommandRunner::StructureCommandRunner(Form_Return &window)
    : m_w(window), m_doc(window.m_pDoc), m_tree(window.folderView())
{
}

QWidget *StructureCommandRunner::mainWidget() const
{
    return m_w.m_pHost ? m_w.m_pHost->hostWidget() : &m_w;
}

void StructureCommandRunner::inform(QWidget *parent, const QString &text) const
{
    TabWndApp::gAppInformation(text, parent);
}

template <typename F>
void StructureCommandRunner::quietly(F update)
{
    const bool was = m_w.m_bRebuilding;
    m_w.m_bRebuilding = true;
    update();
    m_w.m_bRebuilding = was;
}

void StructureCommandRunner::afterChange()
{
    m_w.ensureCurrentFormValid();
}

// ---- adding ----

void StructureCommandRunner::addTaxForm()
{
    if (!m_doc)
        return;
    std::list<unsigned int> provs;
    m_doc->GetActiveProvinces(provs);
    int type = 0;
    {
        AddTaxFormDlg dlg(provs, &m_w);
        if (dlg.exec() != QDialog::Accepted)
            return;
        type = dlg.getSelectedForm();
    }
    if (type == 0)
        return;
    if (!IsMultipleForm(type) && m_doc->HasForm(type)) {
        inform(&m_w, QStringLiteral("This tax form already exists in the tax return."));
        return;
    }
    if (!m_doc->NewFormDataItem(type, 0, true, 0, true)) {
        inform(&m_w, QStringLiteral("Add form failed!"));
        return;
    }
    m_w.onSignalCalc(nullptr, nullptr);
    quietly([this] {
        m_tree->SyncFromFormData();
        m_tree->SyncSlipsNotesName();
    });
    afterChange();
}

int StructureCommandRunner::addTaxSlip(int slipType)
{
    if (!m_doc)
        return 0;
    STRUCT_SLIPDATA_ITEM_2004 *rec = m_doc->NewSlipData(slipType, 0, 0);
    if (!rec)
        return 0;
    quietly([this] { m_tree->SyncFromSlipData(); });
    m_tree->ShowItem(FolderView::SelSlip, rec->id);
    afterChange();
    return 0;
}

void StructureCommandRunner::addTaxNote()
{
    if (!m_doc)
        return;
    // An ID below 1 takes the person's next unique ID, so the new note is
    // the one selected below even when the return holds notes already.
    STRUCT_NOTEDATA_ITEM_2004 *rec = m_doc->NewNoteData(0);
    if (!rec)
        return;
    quietly([this] { m_tree->SyncFromNoteData(); });
    m_tree->ShowItem(FolderView::SelNote, rec->id);
    afterChange();
}

// ---- sharing ----

int StructureCommandRunner::shareSelectedForm()
{
    if (!m_doc)
        return 0;
    if (!m_doc->IsCoupledReturn()) {
        inform(mainWidget(), QString::fromLatin1(kCoupledOnly));
        return 0;
    }
    int kind = 0, type = 0, id = 0;
    auto *rec = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(m_tree->getSelectedData(kind, type, id));
    if (kind != FolderView::SelForm || !rec)
        return 0;
    CTaxData_Form *form = rec->pForm;
    if (!form || !IsFormSharable(type) || rec->sharedId >= 1) {
        inform(mainWidget(), QStringLiteral("This tax form cannot be shared."));
        return 0;
    }
    m_doc->ShareTaxFormWithSpouse(form, 0);
    m_doc->Calculate(FROM_FORM, form);
    quietly([this] {
        m_tree->SyncFromFormData();
        m_tree->SyncSlipsNotesName();
    });
    afterChange();
    inform(&m_w, QString::fromLatin1(kShared));
    return 0;
}

int StructureCommandRunner::unshareSelectedForm()
{
    if (!m_doc || !m_doc->IsCoupledReturn())
        return 0;
    int kind = 0, type = 0, id = 0;
    auto *rec = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(m_tree->getSelectedData(kind, type, id));
    if (kind != FolderView::SelForm || !rec || !rec->pForm)
        return 0;
    CTaxData_Form *form = rec->pForm;
    if (!m_doc->IsTaxFormSharedWithSpouse(form))
        return 0;
    m_doc->UnShareTaxFormWithSpouse(form);
    m_doc->Calculate(FROM_FORM, form);
    quietly([this] {
        m_tree->SyncFormsName();
        m_tree->SyncSlipsNotesName();
    });
    afterChange();
    inform(mainWidget(), QStringLiteral("Tax form is unshared from spouse's return."));
    return 0;
}

int StructureCommandRunner::shareSelectedSlip()
{
    if (!m_doc)
        return 0;
    if (!m_doc->IsCoupledReturn()) {
        inform(mainWidget(), QString::fromLatin1(kCoupledOnly));
        return 0;
    }
    int kind = 0, type = 0, id = 0;
    auto *rec = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(m_tree->getSelectedData(kind, type, id));
    if (kind != FolderView::SelSlip || !rec)
        return 0;
    CTaxData_Form *slip = rec->pSlip;
    if (!slip || !IsSlipSharable(type) || rec->sharedId >= 1) {
        inform(mainWidget(), QStringLiteral("This tax slip cannot be shared."));
        return 0;
    }
    m_doc->ShareTaxSlipWithSpouse(slip, 0);
    const int r = m_doc->Calculate(FROM_SLIP, slip);
    quietly([this, r] {
        if (r != 0)
            m_tree->SyncFromFormData();
        else
            m_tree->SyncFormsName();
        m_tree->SyncFromSlipData();
    });
    afterChange();
    inform(mainWidget(), QString::fromLatin1(kShared));
    return 0;
}

int StructureCommandRunner::unshareSelectedSlip()
{
    if (!m_doc)
        return 0;
    if (!m_doc->IsCoupledReturn()) {
        inform(mainWidget(), QString::fromLatin1(kCoupledOnly));
        return 0;
    }
    int kind = 0, type = 0, id = 0;
    auto *rec = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(m_tree->getSelectedData(kind, type, id));
    if (kind != FolderView::SelSlip || !rec || !rec->pSlip)
        return 0;
    CTaxData_Form *slip = rec->pSlip;
    if (!m_doc->IsTaxSlipSharedWithSpouse(slip))
        return 0;
    m_doc->UnShareTaxSlipWithSpouse(slip);
    m_doc->Calculate(FROM_SLIP, slip);
    quietly([this] {
        m_tree->SyncFormsName();
        m_tree->SyncFromSlipData();
    });
    afterChange();
    inform(mainWidget(), QStringLiteral("Tax slip is unshared from spouse's return."));
    return 0;
}

// ---- removing ----

void StructureCommandRunner::removeSelected()
{
    if (!m_doc)
        return;
    int kind = 0, type = 0, id = 0;
    void *data = m_tree->getSelectedData(kind, type, id);
    if (!data)
        return;
    bool formDropped = false;
    bool slipDropped = false;
    // The tree item goes first; its pages go next and the object last, so
    // nothing shown or listed points at a freed object.
    auto dropItem = [this]() {
        bool dropped = false;
        quietly([&] { dropped = m_tree->removeSelected(); });
        if (dropped) {
            m_w.destroyFormTabs();
            m_w.m_pCurForm = nullptr;
        }
        return dropped;
    };
    if (kind == FolderView::SelNote) {
        auto *rec = static_cast<STRUCT_NOTEDATA_ITEM_2004 *>(data);
        TaxData_TaxNote *note = rec->pNote;
        if (dropItem())
            m_doc->RemoveNoteData(note);
    } else if (kind == FolderView::SelSlip) {
        auto *rec = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(data);
        CTaxData_Form *slip = rec->pSlip;
        if (m_doc->IsTaxSlipSharedWithSpouse(slip)) {
            if (!TabWndApp::gAppQuestion(QStringLiteral("The tax slip is shared with spouse's tax return. Do you "
                                                        "want to un-share it and continue removing the tax slip?"),
                                         mainWidget()))
                return;
            m_doc->UnShareTaxSlipWithSpouse(slip);
        }
        slipDropped = dropItem();
        if (slipDropped)
            m_doc->RemoveSlipData(slip);
    } else if (kind == FolderView::SelForm) {
        auto *rec = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(data);
        CTaxData_Form *form = rec->pForm;
        IndividualTaxData *person = m_doc->getCurIndvTaxData();
        if ((person && person->IsFormNeeded(type)) || (form && !form->isRemovable())) {
            inform(&m_w, QStringLiteral("This tax form can NOT be removed, because it's mandatory or necessary for "
                                        "other tax slips/forms."));
            return;
        }
        if (m_doc->IsTaxFormSharedWithSpouse(form)) {
            if (!TabWndApp::gAppQuestion(QStringLiteral("The tax form is shared with spouse's tax return. Do you "
                                                        "want to un-share it and continue removing the tax form?"),
                                         &m_w))
                return;
            m_doc->UnShareTaxFormWithSpouse(form);
        }
        formDropped = dropItem();
        if (formDropped)
            m_doc->RemoveFormData(form, true, true);
    }
    const int r = m_doc->Calculate(FROM_NONE, nullptr);
    quietly([&] {
        if (formDropped || r != 0)
            m_tree->SyncFromFormData();
        else
            m_tree->SyncFormsName();
        if (slipDropped)
            m_tree->SyncFromSlipData();
        else
            m_tree->SyncSlipsNotesName();
    });
    afterChange();
    QString status;
    m_w.refreshReturnStatus(status);
}

// ---- order, province, de-coupling ----

int StructureCommandRunner::changeFormsOrder()
{
    if (!m_doc)
        return 0;
    DlgChangeFormOrder dlg(m_doc->getCurIndvTaxData(), &m_w);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    quietly([this] {
        m_tree->SyncFromFormData();
        m_tree->SyncSlipsNotesName();
    });
    afterChange();
    return 0;
}

void StructureCommandRunner::taxReturnChangeProvince()
{
    IndividualTaxData *person = m_doc ? m_doc->getCurIndvTaxData() : nullptr;
    if (!person)
        return;
    DataDlgChangeProv data;
    {
        WizardBase wizard(&m_w, QStringLiteral("Change Tax Province"));
        wizard.addPage(new DlgChangeProv_tab1(&data, &wizard));
        wizard.initUI(770, 640);
        if (wizard.exec() != QDialog::Accepted)
            return;
    }
    const int oldCode = person->getProvince();
    const int newCode = int(data.fld_NewTaxProv);
    // Only this edition's jurisdictions are taken; a refused code changes
    // nothing and is not reported as a change.
    if (oldCode == newCode || !m_doc->ChangeProvince(ENUMTYPE_PROVINCE(oldCode), ENUMTYPE_PROVINCE(newCode), int(data.fld_ChgBoth) == 0)) {
        inform(&m_w, QStringLiteral("Tax return province is not changed!"));
        return;
    }
    m_doc->Calculate(FROM_NONE, nullptr);
    quietly([this] {
        m_tree->SyncFromFormData();
        m_tree->SyncFromSlipData();
    });
    // The calculation may take out forms of the former jurisdiction.
    afterChange();
    QString status;
    m_w.refreshReturnStatus(status);
    inform(&m_w, QStringLiteral("Tax return file is changed to the new province, you need to save file the confirm "
                                "the changes."));
}

void StructureCommandRunner::deCoupleReturn()
{
    if (!m_doc || !m_doc->IsCoupledReturn())
        return;
    {
        DlgDeCoupleReturn dlg(m_doc, &m_w);
        dlg.setWindowTitle(QStringLiteral("De-Couple Tax Return"));
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    MyWaitCursor wait;
    const bool was = m_w.m_bRebuilding;
    m_w.m_bRebuilding = true;
    // Pages and tree items of the dropped person point at freed objects:
    // they go before anything can reach them.
    m_w.destroyFormTabs();
    m_w.m_pCurForm = nullptr;
    m_tree->clearSlipData();
    m_tree->clearFormData();
    m_tree->clearNoteData();
    FolderView::cleanData(*m_tree->headingWizards());
    m_doc->Calculate(FROM_NONE, nullptr);
    m_doc->fillComboBox(m_w.ui->comboBox, false);
    m_tree->populate(m_doc);
    m_tree->ShowItem(FolderView::SelForm, 0);
    m_w.showMainForm();
    m_w.setFilepath(nullptr);
    m_w.m_bRebuilding = was;
    QString status;
    m_w.refreshReturnStatus(status);
    if (m_w.m_pHost)
        m_w.m_pHost->syncWndTitleAndStatus();
}

// ---- slip summary ----

namespace {
QString returnFolder()
{
    const CT1AppConfig *c = AppServices::config();
    return QDir(c ? QString(c->RetPath) : QString()).absolutePath();
}
} // namespace

QString StructureCommandRunner::slipSummaryPath()
{
    const QString folder = returnFolder();
    // The name is made path-safe (no separators, no "..", no leading dot),
    // so the file stays in the return folder.
    const QString name = QString(m_doc->GetNetfileNameWithoutSuffix()) + QStringLiteral("_SlipSummary.html");
    return QDir(folder).filePath(name);
}

int StructureCommandRunner::getSlipSummary()
{
    if (!m_doc)
        return 0;
    const QString path = slipSummaryPath();
    {
        MyWaitCursor wait;
        QFile f(path);
        // A summary holds the return's amounts: a new file is the user's only.
        if (QFileInfo(path).absolutePath() == returnFolder()
            && f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            QTextStream out(&f);
            out << "<html><head><title>Slip Summary</title></head><body>";
            m_doc->getSlipSummary(out);
            out << "</body></html>";
            out.flush();
            f.close();
        }
    }
    CString name;
    m_doc->getFedStringClaimed(17, name);
    DlgMsgWithLink dlg(QStringLiteral("Tax Slips Summary"), &m_w);
    dlg.setMsg1(QStringLiteral("click this link to view the tax slips summary for"));
    dlg.setMsg2(name);
    dlg.setLink(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString());
    dlg.exec();
    return 0;
}
