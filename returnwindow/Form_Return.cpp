/*
 * Shows one tax return as a folder tree, a person combo, tabs of form pages and three result
 * lines. A tree selection ends in showTaxForm, which replaces the tabs; an edit returns through
 * signalCalc to onSignalCalc, which recalculates, resyncs the tree, reloads the pages and updates
 * the results. m_pages and m_pCurForm describe what the tabs show and must be reset before the
 * forms behind them go away. m_bRebuilding mutes the tree and combo handlers while code changes
 * those widgets. m_pSnapshot holds the last opened or saved state, against which changes are
 * measured. Printing, filing and structure changes go to command classes.
 */
#include "Form_Return.h"
#include <QLabel>
#include "ui_Form_Return.h"
#include "AppServices.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CertificationFlags.h"
#include "EventForwardEdit.h"
#include "FolderView.h"
#include "FormTables.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "PlanningCommandRunner.h"
#include "ReturnValidationCommand.h"
#include "ReturnPrintCommand.h"
#include "ReturnQuillonCommand.h"
#include "ReturnT1135Command.h"
#include "ReturnT1NetfileCommand.h"
#include "CEfileEligibility.h"
#include "ReturnWindowHost.h"
#include "ScrollTaxForm.h"
#include "StructureCommandRunner.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_TaxNote.h"
#include "TreeItem.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Covers only the tab widget's pane and its tabs; pageStyleSheet appends the rules for the pages.
// The 2px top margin on unselected tabs makes the selected one stand taller.
const char *kTabStyle =
    "QTabWidget::pane { border-top: 2px solid #1B1B1B; padding: 2px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E1E1E1, stop:1 #186665); }"
    "QTabBar::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E1E1E1, stop:0.4 #DDDDDD,"
    " stop:0.5 #D8D8D8, stop:1.0 #D3D3D3); border: 2px solid #C4C4C3; border-bottom-color: #C2C7CB;"
    " border-top-left-radius: 2px; border-top-right-radius: 2px; min-width: 40px; height: 16px; padding: 3px; }"
    "QTabBar::tab:selected, QTabBar::tab:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fafafa, stop:0.4 #f4f4f4, stop:0.5 #e7e7e7, stop:1.0 #fafafa); }"
    "QTabBar::tab:selected { border-color: #9B9B9B; border-bottom-color: #C2C7CB; color: green; }"
    "QTabBar::tab:!selected { margin-top: 2px; }";

// Can be null, so the callers here test the pointer and fall back to a default or skip the
// setting.
CT1AppConfig *config()
{
    return AppServices::config();
}

} // namespace

// The window takes over family, which the destructor frees and deletes; host is only borrowed. A
// font size of zero or less becomes 10. The order of the body matters: style sheet before pages,
// file name before the history entry, and tree signals last.
Form_Return::Form_Return(QFileInfo *file, CFamilyTaxData *family, ReturnWindowHost *host, QWidget *parent,
                         int number, int, int fontSize)
    : ReturnWindowBase(parent), ui(new Ui_Form_Return), m_pDoc(family), m_pHost(host),
      m_iFontSize(fontSize > 0 ? fontSize : 10)
{
    MyWaitCursor wait;
    m_bRebuilding = true; // the person combo must not switch while the window is built
    // The generated setupUi connects slots by name, so on_comboBox_currentIndexChanged can already
    // fire when fillComboBox runs below. That is why m_bRebuilding is set before this call.
    ui->setupUi(this);
    // One sheet for the tabs and every page they will hold, set before any
    // page is built so that no page is styled twice.
    ui->tabForm->setProperty(BaseTaxPage::kRulesProperty, true);
    ui->tabForm->setStyleSheet(pageStyleSheet());
    // Builds a page's editors when its tab is first chosen. While the window is hidden nothing is
    // built here; showEvent does it later.
    connect(ui->tabForm, &QTabWidget::currentChanged, this, [this] {
        if (isVisible())
            buildShownPage();
    });
    setWindowNumber(number);
    setObjectName(displayName());
    // Has to come before _updateLogEntry below, which reads the folder and file name stored here.
    setFilepath(file);
    refreshViewForColorFontSize();
    if (m_pHost)
        ui->treeFolderView->setMenuFiller([this](int kind, QMenu *menu) { m_pHost->setupContextMenu(kind, menu); });

    if (m_pDoc) {
        int side = 0, type = 0, id = 0;
        m_pDoc->personalSettings().getCurrentForm(side, type, id);
        // saveReturnFile stores side 1 for the spouse and 0 otherwise. A return that is not
        // coupled has no second person to select, so a stored 1 is dropped.
        if (!m_pDoc->IsCoupledReturn())
            side = 0;
        m_pDoc->fillComboBox(ui->comboBox, side != 0);
        ui->treeFolderView->populate(m_pDoc);
        ui->treeFolderView->ShowItem(FROM_FORM, 0);
        showMainForm();
        // The copy is made in the same mode as the return and after the first form is up, so
        // isChanged measures edits from this point on.
        m_pSnapshot = new CFamilyTaxData(m_pDoc->getMode());
        *m_pSnapshot = *m_pDoc;
        _updateLogEntry();
        QString status;
        refreshReturnStatus(status);
    }
    m_bRebuilding = false;
    // Connected only now, after populate and ShowItem, because showMainForm has already put up the
    // first form and a selection signal would build its pages a second time.
    connect(ui->treeFolderView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);
    if (config() && config()->MODEDEBUG)
        CertificationFlags::enableAll();
}

// Takes things down from the view towards the data: page signals, tree contents, tabs, then the
// return and its snapshot. Tree items and pages hold pointers into the return, so both have to go
// before m_pDoc does.
Form_Return::~Form_Return()
{
    // Pages are going: nothing may reach the return through them any more.
    for (BaseTaxPage *p : m_pages)
        disconnect(p, nullptr, this, nullptr);
    m_pages.clear();
    m_pCurForm = nullptr;
    m_bRebuilding = true;
    // Emptying the tree can change the selection. Without the disconnect and the blocked signals,
    // onFolderViewSelChange could run in a window that is half taken down.
    disconnect(ui->treeFolderView->selectionModel(), nullptr, this, nullptr);
    ui->treeFolderView->selectionModel()->blockSignals(true);
    ui->treeFolderView->blockSignals(true);
    ui->treeFolderView->populate(nullptr);
    ui->treeFolderView->clearFormData();
    ui->treeFolderView->clearSlipData();
    ui->treeFolderView->clearNoteData();
    FolderView::cleanData(*ui->treeFolderView->headingWizards());
    delete ui->tabForm; // its pages point into the return: free them first
    ui->tabForm = nullptr;
    if (m_pDoc) {
        m_pDoc->FreeData();
        delete m_pDoc;
    }
    // The snapshot is a separate object with its own data, so it is freed on its own, in the same
    // two steps as m_pDoc.
    if (m_pSnapshot) {
        m_pSnapshot->FreeData();
        delete m_pSnapshot;
    }
    // The Ui object only holds pointers. The remaining widgets are children of this window, and
    // the QWidget destructor deletes them afterwards.
    delete ui;
}

FolderView *Form_Return::folderView() const
{
    return ui->treeFolderView;
}

QTabWidget *Form_Return::tabWidget() const
{
    return ui->tabForm;
}

// Counts from 1: 1 to 3 give the labels that refreshReturnStatus fills, and any other number gives
// null.
QWidget *Form_Return::resultLine(int i) const
{
    switch (i) {
    case 1: return ui->lblResultLine1;
    case 2: return ui->lblResultLine2;
    case 3: return ui->lblResultLine3;
    default: return nullptr;
    }
}

// Falls back to a pale blue when there is no configuration or its colour is empty, so callers get
// a non-empty colour either way.
QString Form_Return::bkColorSetting()
{
    const CT1AppConfig *c = config();
    return c && !c->BKColor.isEmpty() ? QString(c->BKColor) : QStringLiteral("#d0f1ff");
}

// The application object decides the separator; the platform's own is used when there is no such
// object.
QString Form_Return::separator() const
{
    if (TabWndApp *app = TabWndApp::getMainApp())
        return app->getSeparator();
    return QString(QDir::separator());
}

// The arg call binds to the middle literal alone: a size of 12 turns its %1 into font-size: 12pt,
// while the tab rules and the content rules are not searched for placeholders. The result is a
// fixed string, so it has to be set again whenever m_iFontSize changes.
QString Form_Return::pageStyleSheet() const
{
    // The tabs, then the pages at the window's font size, then what the
    // pages' content needs (after the font and margin rules, which it
    // refines).
    return QString::fromLatin1(kTabStyle)
           + QStringLiteral("BaseTaxPage, BaseTaxPage QWidget {font-size: %1pt;margin-top: 1px;margin-bottom: 1px;}"
                            "BaseTaxPage QPushButton {border: 2px solid #8f8f91; min-width: 80px;"
                            " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa,"
                            " stop: 1 #dadbde);}"
                            "BaseTaxPage QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0,"
                            " x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);}"
                            "BaseTaxPage QFrame[frameShape=\"4\"], BaseTaxPage QFrame[frameShape=\"5\"]"
                            " {border: none; background: #E67112;}")
                 .arg(m_iFontSize)
           + BaseTaxPage::contentStyleSheet();
}

// Null when there is no tab, and also on info and help pages, whose scroll area holds a QLabel or
// QTextBrowser instead of a BaseTaxPage.
BaseTaxPage *Form_Return::shownPage() const
{
    auto *scroll = qobject_cast<ScrollTaxForm *>(ui->tabForm->currentWidget());
    return scroll ? qobject_cast<BaseTaxPage *>(scroll->getCtntWgt()) : nullptr;
}

// Skips a page that is already built, so it can be called on every tab change and every show
// without loading the page twice.
void Form_Return::buildShownPage()
{
    BaseTaxPage *page = shownPage();
    if (page && !page->isBuilt())
        page->syncData();
}

// Prefers form 1 and falls back to form 161 when form 1 has no record or no data object. If that
// is missing too, showTaxForm receives null and leaves the tabs as they are.
void Form_Return::showMainForm()
{
    if (!m_pDoc)
        return;
    IndividualTaxData *p = m_pDoc->getCurIndvTaxData();
    if (!p)
        return;
    STRUCT_FORMDATA_ITEM_2004 *t1 = p->GetFormDataItem(ENUMTYPE_FORM(1), false);
    if (t1 && t1->pForm) {
        showTaxForm(0, t1->pForm);
        return;
    }
    showTaxForm(0, p->GetFormData(ENUMTYPE_FORM(161), false));
}

// Returns the number of pages, 0 for a null form, or -1 when the form yields no pages. With null
// the old tabs stay up; with -1 they are already gone and m_pCurForm points to the new form. The
// unnamed first argument is ignored.
int Form_Return::showTaxForm(int, CTaxData_Form *form)
{
    if (!form)
        return 0;
    MyWaitCursor wait;
    destroyFormTabs();
    m_pCurForm = form;
    // Fills m_pages, which destroyFormTabs has just emptied; pages left from the previous form
    // would otherwise be added to the tabs again.
    form->CreatePages(m_pages, this);
    if (m_pages.empty()) {
        ui->lblFormDesc->clear();
        return -1;
    }
    // Each page goes into its scroll area and tab before its editors are
    // built; the shown one is built now if the window is shown, else when it
    // is (showEvent), the others when their tab is chosen.
    const QString color = bkColorSetting();
    // m_pages and the tabs are filled in the same order. The connection made for each page is the
    // one destroyFormTabs takes off again.
    for (BaseTaxPage *page : m_pages) {
        connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
        auto *scroll = new ScrollTaxForm(color, ui->tabForm, page);
        ui->tabForm->addTab(scroll, page->getTitle());
    }
    if (isVisible())
        if (BaseTaxPage *page = shownPage())
            page->syncData();
    QString desc;
    // Slips and wizards have name tables of their own; other kinds are looked up as forms. A type
    // without a form record leaves the description empty.
    switch (form->getKind()) {
    case FROM_SLIP: desc = QString::fromUtf8(getSlipDescription(form->getType())); break;
    case FROM_WIZARD: desc = QString::fromUtf8(getTaxWizardName(form->getType())); break;
    default: {
        const FormInfoRecord *info = getFormInfo(form->getType());
        desc = info ? QString::fromUtf8(info->longName) : QString();
    }
    }
    ui->lblFormDesc->setText(desc);
    return int(m_pages.size());
}

// Leaves m_pCurForm alone: the caller sets it to null, or keeps it to build the same form again,
// as changeFontSize does. Pages are disconnected first, so that one waiting for deletion cannot
// start another calculation.
void Form_Return::destroyFormTabs()
{
    ui->lblFormDesc->clear();
    for (BaseTaxPage *p : m_pages)
        disconnect(p, nullptr, this, nullptr);
    // removeTab does not delete the widget, and the remaining tabs move down, so index 0 is taken
    // until none is left. Deletion is deferred because this can run inside a page's own
    // signalCalc, by way of onSignalCalc and ensureCurrentFormValid; deleting the page at once
    // would pull it from under the running call.
    while (ui->tabForm->count() > 0) {
        QWidget *w = ui->tabForm->widget(0);
        ui->tabForm->removeTab(0);
        w->hide();
        w->deleteLater();
    }
    m_pages.clear();
}

// Searches the current person's forms, slips, notes and wizards by address. The form is never
// dereferenced, so the pointer may belong to an object that a calculation has already removed.
bool Form_Return::belongsToCurrentPerson(CTaxData_Form *form) const
{
    IndividualTaxData *p = m_pDoc ? m_pDoc->getCurIndvTaxData() : nullptr;
    if (!p || !form)
        return false;
    for (auto *r : p->forms())
        if (r->pForm == form)
            return true;
    for (auto *r : p->slips())
        if (r->pSlip == form)
            return true;
    for (auto *r : p->notes())
        if (r->pNote == form)
            return true;
    for (auto *r : p->wizards())
        if (r->pData == form)
            return true;
    return false;
}

// Call this after anything that may remove forms. True means the view was left alone, either
// because the shown form still belongs to the current person or because no form is shown, as on an
// info page. False means the old pages were dropped and the main form was asked for in their
// place.
bool Form_Return::ensureCurrentFormValid()
{
    if (!m_pCurForm || belongsToCurrentPerson(m_pCurForm))
        return true;
    // The tabs are torn down here and not left to showTaxForm, since showMainForm may find no form
    // at all and would then leave pages pointing to a removed one.
    destroyFormTabs();
    m_pCurForm = nullptr;
    showMainForm();
    return false;
}

// Reloads all pages of the form, not just the shown one, since a calculation can change figures on
// the other tabs.
void Form_Return::refreshPages()
{
    for (BaseTaxPage *p : m_pages)
        p->GetDataFromDoc();
}

// The one path for recalculating after an edit, also used by saveCurFormDataToDoc. Without a form,
// Calculate is given FROM_NONE and null. The shown form is checked before the tree and pages are
// touched, because the calculation may have removed it.
void Form_Return::onSignalCalc(CTaxData_Form *form, CField *)
{
    if (!m_pDoc)
        return;
    // Counted before and after, so that a form added or removed is noticed even when Calculate
    // returns 0: with 12 before and 13 after, the tree is synced from the form data, not just
    // renamed.
    const int before = m_pDoc->GetCountOfForm(ENUMTYPE_FORM(0));
    const int r = form ? m_pDoc->Calculate(ENUMTYPE_FROM(form->getKind()), form)
                       : m_pDoc->Calculate(FROM_NONE, nullptr);
    const int after = m_pDoc->GetCountOfForm(ENUMTYPE_FORM(0));
    const bool shown = ensureCurrentFormValid();
    if (r != 0 || before != after || !shown) {
        // The earlier value is put back instead of a plain false, so a caller that is itself
        // rebuilding stays protected.
        const bool was = m_bRebuilding;
        m_bRebuilding = true; // the rebuilt tree may move the selection; the shown form stays
        ui->treeFolderView->SyncFromFormData();
        m_bRebuilding = was;
    } else {
        ui->treeFolderView->SyncFormsName();
    }
    ui->treeFolderView->SyncSlipsNotesName();
    // When the old form is gone, showMainForm has just made new pages from the return, so there is
    // nothing older to reload.
    if (shown)
        refreshPages();
    QString status;
    refreshReturnStatus(status);
}

// Writes the shown page into the return and then recalculates, as an edit would. On an info or
// help page m_pages is empty, so nothing is written or recalculated. Validation and closing call
// this first so that they see the latest entry.
void Form_Return::saveCurFormDataToDoc()
{
    if (m_pages.empty())
        return;
    // A page not built yet holds no entry of its own.
    BaseTaxPage *page = shownPage();
    if (!page)
        return;
    page->PutDataToDoc();
    onSignalCalc(m_pCurForm, nullptr);
}

void Form_Return::refreshCurTabDataFromDoc()
{
    refreshPages();
}

// True syncs that branch from the records in the return, for items added or removed; false only
// refreshes the names of existing items. The last call replaces the shown form if it was among
// those removed.
void Form_Return::syncFolderView(bool forms, bool slips)
{
    if (forms)
        ui->treeFolderView->SyncFromFormData();
    else
        ui->treeFolderView->SyncFormsName();
    if (slips)
        ui->treeFolderView->SyncFromSlipData();
    else
        ui->treeFolderView->SyncSlipsNotesName();
    ensureCurrentFormValid();
}

// Hands the status text back in out and to the host, and fills the three result lines. Without a
// return all of these are emptied and the host is not told.
void Form_Return::refreshReturnStatus(QString &out)
{
    if (!m_pDoc) {
        out.clear();
        ui->lblResultLine1->clear();
        ui->lblResultLine2->clear();
        ui->lblResultLine3->clear();
        return;
    }
    out = m_pDoc->GetReturnStatusString(0);
    CString tp, sp, fam;
    m_pDoc->getFamilyResult(tp, sp, fam);
    ui->lblResultLine1->setText(tp);
    ui->lblResultLine2->setText(sp);
    ui->lblResultLine3->setText(fam);
    if (m_pHost)
        m_pHost->showReturnResultInStatus(out);
}

bool Form_Return::getFedStringClaimed(int item, CString &out)
{
    return m_pDoc && m_pDoc->getFedStringClaimed(item, out);
}

bool Form_Return::event(QEvent *e)
{
    // The codes here lie in Qt's range for application events, which starts at 1000. Each handled
    // code returns true and ends there; everything else must reach QWidget::event, which delivers
    // show, resize and the other ordinary events.
    switch (int(e->type())) {
    case 1013:
        refreshPages();
        return true;
    case 1235: {
        // An event with this code but another class is consumed without effect, because only
        // EventForwardEdit carries the form type to jump to.
        if (auto *fe = dynamic_cast<EventForwardEdit *>(e)) {
            const FormInfoRecord *info = getFormInfo(fe->formType());
            const QString desc = info ? QString::fromUtf8(info->longName) : QString();
            if (CMessageHook::question(this, QStringLiteral("Corvella"),
                                       QStringLiteral("Do you want to go to form [%1]").arg(desc)))
                forwardTaxFormThere(ENUMTYPE_FORM(fe->formType()));
        }
        return true;
    }
    case 1831: OnSubmitQuillonForm(ENUMTYPE_FORM(96)); return true;
    case 1832: OnGetQuillonFormTime(ENUMTYPE_FORM(96)); return true;
    case 1871: OnSubmitQuillonForm(ENUMTYPE_FORM(53)); return true;
    case 1872: OnGetQuillonFormTime(ENUMTYPE_FORM(53)); return true;
    // The address is copied into the return, not into the editors, so the pages have to be
    // reloaded afterwards to show it.
    case 1873:
        onSyncAddrToFormData(ENUMTYPE_FORM(125), m_pCurForm);
        refreshPages();
        return true;
    case 5000:
        if (m_pDoc)
            m_pDoc->CopyTaxPreparerInfo();
        refreshPages();
        return true;
    case 5001:
        if (m_pDoc && m_pDoc->SyncMailingAddrToSpouseReturn())
            CMessageHook::information(this, QStringLiteral("Corvella"),
                                      QStringLiteral("Mailing address is copied into spouse's return!"));
        return true;
    default:
        return QWidget::event(e);
    }
}

// Copies the mailing address from form 1 into a T2125 form. Returns 0 when done, -1 without a
// form, -10 when form 1 is missing and -100 when the form is not a T2125; in those three cases
// nothing is changed. The type argument is ignored.
int Form_Return::onSyncAddrToFormData(ENUMTYPE_FORM, CTaxData_Form *form)
{
    if (!form)
        return -1;
    auto *t1 = m_pDoc ? dynamic_cast<TaxData_T1New *>(m_pDoc->GetFormData(ENUMTYPE_FORM(1), false)) : nullptr;
    if (!t1)
        return -10;
    auto *t2125 = dynamic_cast<TaxData_T2125_New *>(form);
    if (!t2125)
        return -100;
    CString addr;
    t1->GetFullAddressWithoutPostcode(11, addr);
    t2125->address = addr;
    t2125->city = t1->city.value();
    t2125->provinceCode = int(t1->mailingProvince);
    t2125->postalCode = t1->postalCode.value();
    return 0;
}

void Form_Return::forwardTaxFormThere(ENUMTYPE_FORM type)
{
    if (int(type) == 0 || !m_pDoc)
        return;
    MyWaitCursor wait;
    // Some types need another form beside them. That one is requested first, so a failure there
    // ends the jump before the target itself is requested.
    const ENUMTYPE_FORM extra = m_pDoc->FindExtraFormToBeAdded(type);
    if (int(extra) != 0 && !m_pDoc->GetFormDataItem(extra, true))
        return;
    STRUCT_FORMDATA_ITEM_2004 *rec = m_pDoc->GetFormDataItem(type, true);
    if (!rec)
        return;
    // The tree is synced before ShowItem because a record that has just been added has no item to
    // select yet. The selection then normally shows the form through onFolderViewSelChange.
    ui->treeFolderView->SyncFromFormData();
    ui->treeFolderView->SyncSlipsNotesName();
    ui->treeFolderView->ShowItem(FROM_FORM, rec->id);
    // Selecting the item already current announces nothing: show it here then.
    if (rec->pForm && m_pCurForm != rec->pForm)
        showTaxForm(0, rec->pForm);
}

// cleanPath folds the ".." away: a program in /opt/app/bin looks in /opt/app/Resources/help/crvl.
QString Form_Return::helpFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/help/crvl"));
}

// Turns the selected item into tab content. A heading shows the summary form, a note or a help
// page; an item below a heading shows its own form. Nothing happens while m_bRebuilding is set,
// since the code that set it chooses the form itself.
void Form_Return::onFolderViewSelChange(const QItemSelection &, const QItemSelection &)
{
    if (m_bRebuilding || !m_pDoc)
        return;
    FolderView *tree = ui->treeFolderView;
    QTreeWidgetItem *item = tree->getSelected();
    if (!item)
        return;
    MyWaitCursor wait;
    QTreeWidgetItem *parent = item->parent();
    // Used only for items below the four list headings. Their data pointer carries no type, so the
    // heading alone decides which record struct it is cast to; a new heading needs its matching
    // struct here.
    auto *node = static_cast<TreeItem *>(item);
    const QString help = helpFolder();
    if (item == tree->headingResult()) {
        // Not every return has form 93, so its absence leads to an explanation instead of a view
        // that keeps the previous form.
        if (CTaxData_Form *summary = m_pDoc->GetFormData(ENUMTYPE_FORM(93), false))
            showTaxForm(0, summary);
        else
            showInfoPage(item->text(0),
                         tr("This return has no summary page. The result of a T1159 return (the tax on "
                            "its rental income and the refund or balance) is shown in the status bar "
                            "below, and its figures are on the T1159 form."));
    } else if (item == tree->headingNotes()) {
        showInfoPage(item->text(0), tr("Tax notes are your own notes kept with this return; they are "
                                       "never filed. Add one with Slips/Notes > Add a tax note, then "
                                       "choose it under this heading to read or edit it."));
    } else if (parent == tree->headingForms()) {
        // An item without a record leaves the current tabs in place; the same holds for slips,
        // wizards and notes below.
        if (auto *r = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(node->getItemData()))
            showTaxForm(0, r->pForm);
    } else if (parent == tree->headingSlips()) {
        if (auto *r = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(node->getItemData()))
            showTaxForm(0, r->pSlip);
    } else if (parent == tree->headingWizards()) {
        if (auto *r = static_cast<STRUCT_WIZDATA_ITEM_2004 *>(node->getItemData()))
            showTaxForm(0, r->pData);
    } else if (parent == tree->headingNotes()) {
        if (auto *r = static_cast<STRUCT_NOTEDATA_ITEM_2004 *>(node->getItemData()))
            showTaxForm(0, r->pNote);
    } else if (item == tree->headingStart()) {
        showHtml(item->text(0), QStringLiteral("file:///%1/crvl_start.html").arg(help));
    } else if (item == tree->headingSlips()) {
        showHtml(item->text(0), QStringLiteral("file:///%1/crvl_slip.html").arg(help));
    } else if (item == tree->headingWizards()) {
        showHtml(item->text(0), QStringLiteral("file:///%1/crvl_wiz.html").arg(help));
    } else if (item == tree->headingForms()) {
        showHtml(item->text(0), QStringLiteral("file:///%1/crvl_form.html").arg(help));
    }
}

// Clearing m_pCurForm marks that no tax form is shown, so ensureCurrentFormValid will not replace
// this page after a calculation and saveCurFormDataToDoc finds nothing to write.
void Form_Return::showInfoPage(const QString &title, const QString &text)
{
    destroyFormTabs();
    m_pCurForm = nullptr;
    ui->lblFormDesc->setText(title);
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("infoPageText"));
    label->setWordWrap(true);
    // Plain text keeps characters such as < or & in the message from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(16);
    auto *scroll = new ScrollTaxForm(QStringLiteral("white"), this, label);
    ui->tabForm->addTab(scroll, title);
}

// Drops the current form in the same way as showInfoPage. The title argument is ignored: the tab
// reads Quick Help and the description stays empty after destroyFormTabs. The result is always 99.
int Form_Return::showHtml(const QString &, const QString &url)
{
    destroyFormTabs();
    m_pCurForm = nullptr;
    auto *browser = new QTextBrowser;
    browser->setSource(QUrl(url));
    auto *scroll = new ScrollTaxForm(QStringLiteral("white"), this, browser);
    ui->tabForm->addTab(scroll, QStringLiteral("Quick Help"));
    return 99;
}

void Form_Return::on_comboBox_currentIndexChanged(int index)
{
    if (m_bRebuilding || !m_pDoc || index < 0)
        return;
    // The person is taken from the item's data, not from its position in the combo, so the two
    // need not match.
    const int data = ui->comboBox->itemData(index).toInt();
    if (data == m_pDoc->getCurIndv())
        return;
    MyWaitCursor wait;
    int kind = 0, type = 0, id = 0;
    // Remembered before the tree is emptied, so that the same kind and id can be selected for the
    // other person further down.
    ui->treeFolderView->getSelectedData(kind, type, id);
    const int before = m_pDoc->getCurIndv();
    m_pDoc->setCurIndv(data);
    // Asks the return whether the switch took place. If it kept the old person, the tree and tabs
    // still fit and are left alone.
    if (m_pDoc->getCurIndv() == before)
        return;
    // Clearing the tree and syncing it again moves the selection several times. The flag keeps
    // those moves from showing forms while the tree is half filled.
    m_bRebuilding = true;
    ui->treeFolderView->clearSlipData();
    ui->treeFolderView->clearFormData();
    ui->treeFolderView->clearNoteData();
    destroyFormTabs();
    m_pCurForm = nullptr;
    ui->treeFolderView->SyncFromReturnData();
    m_bRebuilding = false;
    // A selection signal comes only on a change. Emptying the selection first makes ShowItem
    // announce its item even if the sync had already selected it, and the handler, active again by
    // now, then shows the form.
    ui->treeFolderView->clearSelection();
    ui->treeFolderView->setCurrentItem(nullptr);
    ui->treeFolderView->ShowItem(kind, id);
    if (m_pHost)
        m_pHost->showReturnResultInStatus(m_pDoc->GetReturnStatusString(0));
}

// ---- structure commands (carried out by StructureCommandRunner) ----

void Form_Return::addTaxForm() { StructureCommandRunner(*this).addTaxForm(); }
// Each command gets a new runner around this window, so nothing kept in a runner lasts beyond the
// call; what must last has to be stored in the window or the return.
int Form_Return::addTaxSlip(ENUMTYPE_SLIP type) { return StructureCommandRunner(*this).addTaxSlip(type); }
void Form_Return::addTaxNote() { StructureCommandRunner(*this).addTaxNote(); }
int Form_Return::shareSelectedForm() { return StructureCommandRunner(*this).shareSelectedForm(); }
int Form_Return::unshareSelectedForm() { return StructureCommandRunner(*this).unshareSelectedForm(); }
int Form_Return::shareSelectedSlip() { return StructureCommandRunner(*this).shareSelectedSlip(); }
int Form_Return::unshareSelectedSlip() { return StructureCommandRunner(*this).unshareSelectedSlip(); }
void Form_Return::removeSelected() { StructureCommandRunner(*this).removeSelected(); }
int Form_Return::changeFormsOrder() { return StructureCommandRunner(*this).changeFormsOrder(); }
void Form_Return::taxReturnChangeProvince() { StructureCommandRunner(*this).taxReturnChangeProvince(); }
void Form_Return::deCoupleReturn() { StructureCommandRunner(*this).deCoupleReturn(); }
int Form_Return::getSlipSummary() { return StructureCommandRunner(*this).getSlipSummary(); }
QString Form_Return::slipSummaryPath() { return StructureCommandRunner(*this).slipSummaryPath(); }

void Form_Return::optimizeReturn() { PlanningCommandRunner(*this).optimizeReturn(); }
void Form_Return::taxPlanning() { PlanningCommandRunner(*this).taxPlanning(); }

// ---- printing, filing and the document service: their own work ----

int Form_Return::ValidateTaxReturn(unsigned char purpose, bool offerWarnings, bool askFirst)
{
    if (!m_pDoc)
        return 0;
    // What the visible page holds is part of what is checked.
    saveCurFormDataToDoc();
    // Saving the page has also recalculated the return, so the check works on figures that include
    // the last entry. Without a return the result is 0.
    return ReturnValidationCommand::run(*m_pDoc, this, purpose, offerWarnings, askFirst);
}

void Form_Return::OnFileCreatePdfFile(bool)
{
    ReturnPrintCommand::run(*this);
}

void Form_Return::CreatePDF(int category, int itemKind, int formType, int formId, int flags, CString *pdfPathOut)
{
    ReturnPrintCommand::createPDF(*this, category, itemKind, formType, formId, flags, pdfPathOut);
}

void Form_Return::OnCreateJavaXML(bool testData)
{
    MyWaitCursor busy;
    // The test file needs no configuration, so this branch comes before the check for it; the
    // other files take their paths from there.
    if (testData) {
        TabWndApp::createTestPrintFile();
        return;
    }
    const CT1AppConfig *c = AppServices::config();
    if (!c)
        return;
    IndividualTaxData::WriteJavaXMLFile(c->JAVAPROJPATH, c->XMLPATH, c->BFORM_XMLPATH);
    IndividualTaxData::WriteJavaSlipFile(c->JAVAPROJPATH, c->BFORM_XMLPATH);
    IndividualTaxData::WriteJavaNoteFile(c->JAVAPROJPATH);
}

void Form_Return::OnFileT1135(bool)
{
    ReturnT1135Command::run(*this);
}

void Form_Return::OnFileCreateElectronFile()
{
    ReturnT1NetfileCommand::run(*this);
}

bool Form_Return::isEligibleForReFile()
{
    IndividualTaxData *person = m_pDoc ? m_pDoc->getCurIndvTaxData() : nullptr;
    if (!person)
        return false;
    std::list<CString> reasons;
    // Refuses only when the result is positive and a reason is given, and shows just the first
    // reason. Without a current person the answer is false and no message appears.
    if (CEfileEligibility::IsEligibleForReFile(*person, 2, reasons) > 0 && !reasons.empty()) {
        TabWndApp::gAppInformation(reasons.front(), this);
        return false;
    }
    return true;
}

int Form_Return::ValidateTaxForm(unsigned char purpose, ENUMTYPE_FORM type, bool announcePass, bool askFirst)
{
    return ReturnT1135Command::validateTaxForm(*this, purpose, type, announcePass, askFirst);
}

int Form_Return::sendFilingRecord(int formType, bool accepted, const QString &confirmation, const QString &message)
{
    return ReturnT1135Command::sendFilingRecord(*this, formType, accepted, confirmation, message);
}

void Form_Return::OnGetQuillonFormTime(ENUMTYPE_FORM type)
{
    ReturnQuillonCommand::getFormTime(*this, type);
}

void Form_Return::OnSubmitQuillonForm(ENUMTYPE_FORM type)
{
    ReturnQuillonCommand::submitForm(*this, type);
}

void Form_Return::_SubmitDocDelivery(ENUMTYPE_FORM type, const QString &receiverEmail, const CString &sin,
                                     const CString &firstName, const CString &pdfPath)
{
    ReturnQuillonCommand::submitDocDelivery(*this, type, receiverEmail, sin, firstName, pdfPath);
}

bool Form_Return::readyToQuillonCA()
{
    return ReturnQuillonCommand::ready(this);
}

int Form_Return::loginToQuillonCA(QString &token)
{
    return ReturnQuillonCommand::login(token);
}

int Form_Return::fetchCustomizedClientLetter(CString pdfFolder, const CString &xmlFolder)
{
    // Without an application object there is no database manager, and null is passed on in its
    // place.
    TabWndApp *app = TabWndApp::getMainApp();
    return ReturnQuillonCommand::fetchCustomizedClientLetter(pdfFolder, xmlFolder,
                                                             app ? &app->getDBManager() : nullptr);
}

// ---- saving, closing and view settings ----

int Form_Return::saveReturnFile(bool backup)
{
    CString path;
    return saveReturnFile(path, backup);
}

// Returns 0 when the file was written, otherwise kSaveNothingWritten or the code from saveToFile,
// with the text for the user in m_lastSaveError. The full file name is handed back in path.
int Form_Return::saveReturnFile(CString &path, bool backup)
{
    MyWaitCursor wait;
    m_lastSaveError.clear();
    if (!m_pDoc) {
        m_lastSaveError = QStringLiteral("There is no return to save.");
        return kSaveNothingWritten;
    }
    int kind = 0, type = 0, id = 0;
    ui->treeFolderView->getSelectedData(kind, type, id);
    // Stored before writing so that the selection goes into the file; the constructor reads the
    // side back to choose the person.
    m_pDoc->personalSettings().setCurrentForm(m_pDoc->getCurIndv() == CFamilyTaxData::kSpouse ? 1 : 0, kind, id);
    path = QString(m_strFolder) + separator() + QString(m_strFileName);

    const CT1AppConfig *c = config();
    if (backup && c && c->SaveBackup != 0 && QFileInfo::exists(path)) {
        const QFileInfo fi(path);
        // baseName stops at the first dot and completeSuffix takes all that follows, so
        // jones.v2.ext becomes jones_backup.v2.ext. A backup is made only when the target already
        // exists, so a first save makes none.
        const QString backupPath = QStringLiteral("%1%2%3_backup.%4")
                                       .arg(fi.canonicalPath(), QString(QDir::separator()), fi.baseName(),
                                            fi.completeSuffix());
        m_pDoc->saveToFile(backupPath); // a backup that cannot be written is skipped
    }
    int result = kSaveNothingWritten;
    if (m_strFolder.isEmpty() || m_strFileName.isEmpty()) {
        m_lastSaveError = QStringLiteral("The return has no file name yet.");
    } else {
        QString error;
        result = m_pDoc->saveToFile(path, &error);
        // Only a successful write moves the snapshot on; after a failure isChanged still reports
        // the edits. softCopy is tried first, and full assignment follows if it fails or leaves
        // the two different.
        if (result == 0) {
            // The snapshot equals what is now on disk.
            if (!m_pSnapshot->softCopy(*m_pDoc) || *m_pSnapshot != *m_pDoc)
                *m_pSnapshot = *m_pDoc;
            m_bNeedsNewName = false;
            _updateLogEntry();
        } else {
            m_lastSaveError = error.isEmpty() ? QStringLiteral("The return file %1 could not be saved.").arg(path)
                                              : error;
        }
    }
    // The pane width is a view setting and is kept even when the return could not be saved.
    saveLeftPaneSize();
    return result;
}

// True means the window may close. A return with a file asks only if something changed; one
// without a file asks for confirmation in any case, with No as the default. Every false leaves the
// pages up. path is filled only when the user chooses to save.
bool Form_Return::onCloseReturn(CString &path)
{
    saveCurFormDataToDoc(); // what is still in the shown page's editor belongs to the return
    QWidget *mainWidget = m_pHost ? m_pHost->hostWidget() : this;
    if (hasFileToSave()) {
        if (isChanged()) {
            const auto answer = CMessageHook::questionButtons(
                this, QStringLiteral("Corvella"),
                QStringLiteral("Do you want to save changed data to return file before closing?\n\n"
                               "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
            if (answer == QMessageBox::Yes) {
                if (m_bNeedsNewName) {
                    CMessageHook::information(this, QStringLiteral("Corvella"),
                                              QStringLiteral("This return was read only in part. Please save it "
                                                             "under a new name (Save Return As) before closing."));
                    return false;
                }
                if (saveReturnFile(path, true) != 0) {
                    // Closing now would lose the changes: keep the window.
                    CMessageHook::information(this, QStringLiteral("Corvella"),
                                              m_lastSaveError + QStringLiteral("\nThe return stays open."));
                    return false;
                }
            } else if (answer != QMessageBox::No) {
                // Any answer other than Yes or No counts as Cancel.
                return false;
            }
        }
    } else if (!CMessageHook::question(mainWidget, QStringLiteral("Corvella"),
                                       QStringLiteral("You haven't save this return file, confirm 'Yes' to "
                                                      "discard this return file?"),
                                       QMessageBox::No)) {
        return false;
    }
    // Only the view goes here; the return stays in memory until the destructor.
    destroyFormTabs();
    m_pCurForm = nullptr;
    return true;
}

// Compares contents instead of keeping a flag, so a value typed in and taken back counts as
// unchanged if nothing else differs.
bool Form_Return::isChanged()
{
    return m_pDoc && m_pSnapshot && (*m_pDoc != *m_pSnapshot);
}

bool Form_Return::hasFileToSave() const
{
    return !m_strFolder.isEmpty() && !m_strFileName.isEmpty();
}

// Joins the parts without testing them: a return with no name gives just the separator.
// _updateLogEntry therefore checks both names before it calls this.
void Form_Return::getFilepath(QString &out) const
{
    out = QString(m_strFolder) + separator() + QString(m_strFileName);
}

QString Form_Return::getTitle()
{
    if (m_strFolder.isEmpty() || m_strFileName.isEmpty())
        return QStringLiteral("Untitled (unsaved)");
    return QString(m_strFolder) + QDir::separator() + QString(m_strFileName);
}

// Null makes the return untitled: both names are emptied, which is what hasFileToSave and
// saveReturnFile test for.
void Form_Return::setFilepath(QFileInfo *file)
{
    if (file) {
        m_strFolder = QDir::toNativeSeparators(file->absolutePath());
        m_strFileName = file->fileName();
    } else {
        m_strFolder.clear();
        m_strFileName.clear();
    }
    setWindowTitle(showActionText());
    if (showAction())
        updateShowActionText();
}

// Returns 99 when there is nothing to record, else 0, even if the history database is not open and
// no entry was written.
int Form_Return::_updateLogEntry()
{
    if (!m_pDoc || m_strFolder.isEmpty() || m_strFileName.isEmpty())
        return 99;
    CString tp, sp;
    m_pDoc->getFamilyFullName(tp, sp);
    QString path;
    getFilepath(path);
    if (TabWndApp *app = TabWndApp::getMainApp())
        if (app->getDBManager().isOpened())
            app->getDBManager().updateOrInsertHistoryItem(tp, sp, path);
    return 0;
}

// Kept as text in the configuration, where showEvent reads it back the next time the window is
// shown.
void Form_Return::saveLeftPaneSize()
{
    if (CT1AppConfig *c = config())
        c->LeftPaneSize = QString::number(ui->splitter->sizes().value(0));
}

int Form_Return::setLeftpaneWidth(int width)
{
    const QList<int> sizes = ui->splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // Accepts widths from 10 up to the total. Otherwise the pane gets 270 if there is more room
    // than that, else 1: of 1000 in total, a width of 5 becomes 270; of 200 in total, a width of
    // 500 becomes 1.
    const int left = (width >= 10 && width <= total) ? width : (total > 270 ? 270 : 1);
    ui->splitter->setSizes({left, total - left});
    return 1;
}

// A left pane under 11 counts as closed. With 900 in total and 270 on the left, the first call
// sets 1 and 899 and returns 0; the next sets 270 and 630 and returns 1. Below 271 in total the
// pane opens to 30 only.
int Form_Return::toggleViewMode()
{
    const QList<int> sizes = ui->splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    int left = 1;
    int result = 0;
    if (sizes.value(0) < 11) {
        left = total >= 271 ? 270 : 30;
        result = 1;
    }
    ui->splitter->setSizes({left, total - left});
    return result;
}

void Form_Return::changeFontSize(int points)
{
    if (points == m_iFontSize)
        return;
    m_iFontSize = points;
    // destroyFormTabs keeps m_pCurForm, which lets showTaxForm build the same form again under the
    // new sheet. Info and help pages have no form, so there the sheet alone is replaced.
    if (m_pCurForm) {
        destroyFormTabs(); // before the sheet changes: the old pages are not restyled
        ui->tabForm->setStyleSheet(pageStyleSheet());
        showTaxForm(0, m_pCurForm);
        setFolderViewBKColor(bkColorSetting(), m_iFontSize);
    } else {
        ui->tabForm->setStyleSheet(pageStyleSheet());
    }
}

// Replaces the tree's whole sheet, so colour and size have to be passed together each time.
void Form_Return::setFolderViewBKColor(const QString &color, int points)
{
    ui->treeFolderView->setStyleSheet(
        QStringLiteral("QTreeWidget {color:black;background-color:%1;font-size:%2pt;}").arg(color).arg(points));
}

// Sets only colours on the open tabs; the font size of the pages comes from the sheet on the tab
// widget, which changeFontSize replaces.
void Form_Return::refreshViewForColorFontSize()
{
    const QString color = bkColorSetting();
    setFolderViewBKColor(color, m_iFontSize);
    for (int i = 0; i < ui->tabForm->count(); ++i)
        if (auto *scroll = qobject_cast<ScrollTaxForm *>(ui->tabForm->widget(i)))
            scroll->setBKColor(color);
}

void Form_Return::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    const CT1AppConfig *c = config();
    bool ok = false;
    const int width = c ? QString(c->LeftPaneSize).toInt(&ok) : 0;
    // An empty or non-numeric setting leaves ok false and gives 270. A number goes through, and
    // setLeftpaneWidth corrects it if it is out of range.
    setLeftpaneWidth(ok ? width : 270);
    // Builds the page that showTaxForm left unbuilt because the window was still hidden, as it is
    // during construction.
    buildShownPage();
    // Scrolling to the item is done for the first show only, so later shows keep the user's scroll
    // position. With this as the timer's context, the call is dropped if the window is destroyed
    // first.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        // Once the first layout has settled: the chosen tree item in view.
        QTimer::singleShot(0, this, [this] {
            if (QTreeWidgetItem *item = ui->treeFolderView->currentItem())
                ui->treeFolderView->scrollToItem(item);
        });
    }
}

void Form_Return::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
}
