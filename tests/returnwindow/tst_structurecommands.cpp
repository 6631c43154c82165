// The structure commands of a return window, offscreen with scripted
// answers: adding, sharing, un-sharing and removing forms, slips and notes on
// a coupled return (checked in both persons' lists and in the tree), the
// add-form dialog, the form order, the province change, de-coupling and the
// slip summary.
#include <QMessageBox>
#include <QtTest>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "AddTaxFormDlg.h"
#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CT1ComboBox.h"
#include "DlgChangeFormOrder.h"
#include "DlgDeCoupleReturn.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "TreeItem.h"
#include "TaxData_TaxNote.h"
#include "WizardBase.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"

using RF = ReturnFixtures;

namespace {

const QString kCoupledOnly = QStringLiteral("Sharing tax form/slip can only be done in a coupled return file.");
const QString kShared =
    QStringLiteral("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly.");

STRUCT_FORMDATA_ITEM_2004 *formOf(IndividualTaxData *p, int type, int nth = 0)
{
    for (auto *r : p->forms())
        if (r->type == type && nth-- == 0)
            return r;
    return nullptr;
}

STRUCT_SLIPDATA_ITEM_2004 *slipOf(IndividualTaxData *p, int type, int nth = 0)
{
    for (auto *r : p->slips())
        if (r->type == type && nth-- == 0)
            return r;
    return nullptr;
}

QStringList childTexts(QTreeWidgetItem *heading)
{
    QStringList out;
    for (int i = 0; i < heading->childCount(); ++i)
        out << heading->child(i)->text(0);
    return out;
}

void selectItem(Form_Return *w, int kind, int id)
{
    w->folderView()->ShowItem(kind, id);
}

void clickOk(QWidget *dialog)
{
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestStructureCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addFormByQuickButtonAndList();
    void addFormFilterIsKept();
    void addSlipAndNotesSelectTheNewItem();
    void shareAndUnshareOnACoupledReturn();
    void sharingOnASingleReturn();
    void removeRefusalsAndQuestions();
    void removeShownFormThenChangeFontSize();
    void formOrderKeepsTheSummariesInPlace();
    void provinceChangeOffersOnlyThisEdition();
    void deCoupleKeepsSpouseAndLeavesNoLinks();
    void deCoupleKeepsTaxpayer();
    void slipSummaryFile();

private:
    Form_Return *open(CFamilyTaxData *family) { return m_host->presentAReturn(nullptr, family); }

    CT1AppConfig m_config;
    QTemporaryDir m_dir;
    TestReturnHost *m_host = nullptr;
};

void TestStructureCommands::init()
{
    ReturnFixtures::startWindowTest(m_config, m_dir.path());
    AddTaxFormDlg::s_strFilter.clear();
    m_host = new TestReturnHost;
    m_host->show();
}

void TestStructureCommands::cleanup()
{
    delete m_host;
    m_host = nullptr;
    AppServices::setConfig(nullptr);
}

void TestStructureCommands::addFormByQuickButtonAndList()
{
    Form_Return *w = open(RF::newCoupled());
    IndividualTaxData *tp = w->document()->getTaxpayer();
    IndividualTaxData *sp = w->document()->getSpouse();
    const int spouseForms = int(sp->forms().size());
    QCOMPARE(tp->GetCountOfForm(125), 2);
    TreeItem *formItems = w->folderView()->headingForms();
    const int listed = formItems->childCount();

    // The T2125 may appear several times: the quick button adds a third.
    RF::whenModal([](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("btnAddT2125"))->click(); });
    w->addTaxForm();
    QCOMPARE(tp->GetCountOfForm(125), 3);
    QCOMPARE(int(sp->forms().size()), spouseForms); // the spouse's return is untouched
    QCOMPARE(formItems->childCount(), listed + 1); // and is listed

    // Schedule 9 from the list, then again: it may appear once.
    const bool had9 = tp->HasForm(9);
    const int listedBefore9 = formItems->childCount();
    for (int round = 0; round < 2; ++round) {
        CMessageHook::clearShown();
        RF::whenModal([](QWidget *d) {
            auto *list = d->findChild<CT1ComboBox *>(QStringLiteral("cmbTaxForms"));
            list->SetCurSelData(9);
            QCOMPARE(list->GetCurSelData(), 9);
            clickOk(d);
        });
        w->addTaxForm();
        const bool refused = had9 || round == 1;
        QCOMPARE(tp->GetCountOfForm(9), 1);
        QCOMPARE(!CMessageHook::shown().isEmpty()
                     && CMessageHook::lastText() == QStringLiteral("This tax form already exists in the tax return."),
                 refused);
    }
    QCOMPARE(formItems->childCount(), listedBefore9 + (had9 ? 0 : 1));

    // Cancel adds nothing.
    const int count = int(tp->forms().size());
    RF::whenModal([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
    w->addTaxForm();
    QCOMPARE(int(tp->forms().size()), count);
}

void TestStructureCommands::addFormFilterIsKept()
{
    Form_Return *w = open(RF::newSingle(QStringLiteral("Ka"), QStringLiteral("Lo")));
    QString seen;
    RF::whenModal([&](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("edtFilter"));
        QTest::keyClicks(edit, QStringLiteral("T776"));
        auto *list = d->findChild<CT1ComboBox *>(QStringLiteral("cmbTaxForms"));
        // Every offered form matches the filter, and T776 is among them.
        QVERIFY(list->count() >= 1);
        QVERIFY(list->findData(12) >= 0);
        static_cast<QDialog *>(d)->reject();
    });
    w->addTaxForm();
    RF::whenModal([&](QWidget *d) {
        seen = d->findChild<QLineEdit *>(QStringLiteral("edtFilter"))->text();
        d->findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
        static_cast<QDialog *>(d)->reject();
    });
    w->addTaxForm();
    QCOMPARE(seen, QStringLiteral("T776"));
    RF::whenModal([&](QWidget *d) {
        seen = d->findChild<QLineEdit *>(QStringLiteral("edtFilter"))->text();
        static_cast<QDialog *>(d)->reject();
    });
    w->addTaxForm();
    QCOMPARE(seen, QString());
}

void TestStructureCommands::addSlipAndNotesSelectTheNewItem()
{
    Form_Return *w = open(RF::newCoupled());
    IndividualTaxData *tp = w->document()->getTaxpayer();
    IndividualTaxData *sp = w->document()->getSpouse();
    const int spouseSlips = int(sp->slips().size());
    const int slipItems = w->folderView()->headingSlips()->childCount();

    w->addTaxSlip(SLIP_T4);
    STRUCT_SLIPDATA_ITEM_2004 *added = slipOf(tp, SLIP_T4, 1);
    QVERIFY(added);
    QCOMPARE(w->currentForm(), added->pSlip); // selected, so shown
    QCOMPARE(w->folderView()->headingSlips()->childCount(), slipItems + 1);
    QCOMPARE(int(sp->slips().size()), spouseSlips);

    // The fixture holds a note already: each new note has an ID of its own
    // and is the one selected.
    const int notesBefore = int(tp->notes().size());
    w->addTaxNote();
    w->addTaxNote();
    QCOMPARE(int(tp->notes().size()), notesBefore + 2);
    std::set<int> ids;
    for (auto *n : tp->notes())
        ids.insert(n->id);
    QCOMPARE(int(ids.size()), notesBefore + 2);
    QCOMPARE(w->currentForm(), static_cast<CTaxData_Form *>(tp->notes().back()->pNote));
    int kind = 0, type = 0, id = 0;
    w->folderView()->getSelectedData(kind, type, id);
    QCOMPARE(kind, int(FolderView::SelNote));
    QCOMPARE(id, tp->notes().back()->id);
    QCOMPARE(w->folderView()->headingNotes()->childCount(), notesBefore + 2);
}

void TestStructureCommands::shareAndUnshareOnACoupledReturn()
{
    Form_Return *w = open(RF::newCoupled());
    IndividualTaxData *tp = w->document()->getTaxpayer();
    IndividualTaxData *sp = w->document()->getSpouse();
    STRUCT_FORMDATA_ITEM_2004 *t2125 = formOf(tp, 125);
    const int spouseT2125 = sp->GetCountOfForm(125);

    // Share the first T2125: the spouse gets a copy, and each points at the other.
    selectItem(w, FolderView::SelForm, t2125->id);
    w->shareSelectedForm();
    QCOMPARE(CMessageHook::lastText(), kShared);
    QCOMPARE(sp->GetCountOfForm(125), spouseT2125 + 1);
    STRUCT_FORMDATA_ITEM_2004 *twin = sp->FindFormItemById(t2125->sharedId);
    QVERIFY(twin);
    QCOMPARE(twin->sharedId, t2125->id);
    QVERIFY(childTexts(w->folderView()->headingForms()).filter(QStringLiteral("S-")).size() == 1);

    // Refusals: shared already, a form that is never shared.
    struct Refusal
    {
        int kind;
        int id;
        QString text;
    };
    const Refusal refusals[] = {
        {FolderView::SelForm, t2125->id, QStringLiteral("This tax form cannot be shared.")},
        {FolderView::SelForm, formOf(tp, 1)->id, QStringLiteral("This tax form cannot be shared.")},
        {FolderView::SelSlip, slipOf(tp, SLIP_T4)->id, QStringLiteral("This tax slip cannot be shared.")},
        {FolderView::SelSlip, slipOf(tp, SLIP_T5)->id, QStringLiteral("This tax slip cannot be shared.")},
    };
    for (const Refusal &r : refusals) {
        const int tpItems = int(tp->forms().size() + tp->slips().size());
        const int spItems = int(sp->forms().size() + sp->slips().size());
        selectItem(w, r.kind, r.id);
        if (r.kind == FolderView::SelForm)
            w->shareSelectedForm();
        else
            w->shareSelectedSlip();
        QCOMPARE(CMessageHook::lastText(), r.text);
        QCOMPARE(int(tp->forms().size() + tp->slips().size()), tpItems);
        QCOMPARE(int(sp->forms().size() + sp->slips().size()), spItems);
    }

    // Un-share the form: both links go, the spouse keeps her copy.
    selectItem(w, FolderView::SelForm, t2125->id);
    w->unshareSelectedForm();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Tax form is unshared from spouse's return."));
    QCOMPARE(t2125->sharedId, 0);
    QCOMPARE(twin->sharedId, 0);
    QCOMPARE(sp->GetCountOfForm(125), spouseT2125 + 1);
    QVERIFY(childTexts(w->folderView()->headingForms()).filter(QStringLiteral("S-")).isEmpty());

    // Un-share the T5 the fixture shares, then share it again.
    STRUCT_SLIPDATA_ITEM_2004 *t5 = slipOf(tp, SLIP_T5);
    STRUCT_SLIPDATA_ITEM_2004 *t5twin = sp->FindSlipItemById(t5->sharedId);
    QVERIFY(t5twin);
    selectItem(w, FolderView::SelSlip, t5->id);
    QVERIFY(w->folderView()->getSelected()->text(0).startsWith(QStringLiteral("S-")));
    w->unshareSelectedSlip();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Tax slip is unshared from spouse's return."));
    QCOMPARE(t5->sharedId, 0);
    QCOMPARE(t5twin->sharedId, 0);
    QVERIFY(!w->folderView()->getSelected()->text(0).startsWith(QStringLiteral("S-")));
    const int spouseT5 = sp->GetCountOfSlip(SLIP_T5);
    w->shareSelectedSlip();
    QCOMPARE(CMessageHook::lastText(), kShared);
    QCOMPARE(sp->GetCountOfSlip(SLIP_T5), spouseT5 + 1);
    QCOMPARE(sp->FindSlipItemById(t5->sharedId)->sharedId, t5->id);

    // The spouse's side shows the link too.
    w->document()->setCurIndv(CFamilyTaxData::kSpouse);
    w->folderView()->SyncFromReturnData();
    QCOMPARE(childTexts(w->folderView()->headingSlips()).filter(QStringLiteral("S-")).size(), 1);
    w->document()->setCurIndv(CFamilyTaxData::kTaxpayer);
    w->folderView()->SyncFromReturnData();
}

void TestStructureCommands::sharingOnASingleReturn()
{
    Form_Return *w = open(RF::newSingle(QStringLiteral("Ka"), QStringLiteral("Lo")));
    IndividualTaxData *tp = w->document()->getTaxpayer();
    STRUCT_SLIPDATA_ITEM_2004 *t5 = tp->NewSlipData(SLIP_T5, 0, 0);
    w->syncFolderView(false, true);
    selectItem(w, FolderView::SelForm, formOf(tp, 1)->id);
    w->shareSelectedForm();
    QCOMPARE(CMessageHook::lastText(), kCoupledOnly);
    CMessageHook::clearShown();
    w->unshareSelectedForm(); // says nothing on a single return
    QVERIFY(CMessageHook::shown().isEmpty());
    selectItem(w, FolderView::SelSlip, t5->id);
    w->shareSelectedSlip();
    QCOMPARE(CMessageHook::lastText(), kCoupledOnly);
    CMessageHook::clearShown();
    w->unshareSelectedSlip();
    QCOMPARE(CMessageHook::lastText(), kCoupledOnly);
    QCOMPARE(t5->sharedId, 0);
}

void TestStructureCommands::removeRefusalsAndQuestions()
{
    Form_Return *w = open(RF::newCoupled());
    IndividualTaxData *tp = w->document()->getTaxpayer();
    IndividualTaxData *sp = w->document()->getSpouse();

    // The T1 is required.
    const int forms = int(tp->forms().size());
    selectItem(w, FolderView::SelForm, formOf(tp, 1)->id);
    w->removeSelected();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("This tax form can NOT be removed, because it's mandatory or "
                                                      "necessary for other tax slips/forms."));
    QCOMPARE(int(tp->forms().size()), forms);

    // A shared slip: No keeps it shared and in place; Yes un-shares and removes it.
    STRUCT_SLIPDATA_ITEM_2004 *t5 = slipOf(tp, SLIP_T5);
    STRUCT_SLIPDATA_ITEM_2004 *twin = sp->FindSlipItemById(t5->sharedId);
    const int t5id = t5->id;
    selectItem(w, FolderView::SelSlip, t5id);
    CMessageHook::pushAnswer(QMessageBox::No);
    w->removeSelected();
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("The tax slip is shared with spouse's tax return.")));
    QCOMPARE(tp->GetCountOfSlip(SLIP_T5), 1);
    QCOMPARE(twin->sharedId, t5id);
    CMessageHook::pushAnswer(QMessageBox::Yes);
    w->removeSelected();
    QCOMPARE(tp->GetCountOfSlip(SLIP_T5), 0);
    QCOMPARE(sp->GetCountOfSlip(SLIP_T5), 1);
    QCOMPARE(twin->sharedId, 0);
    QVERIFY(childTexts(w->folderView()->headingSlips()).filter(QStringLiteral("T5")).isEmpty());

    // A shared form asks too; Yes removes it and frees the spouse's link.
    STRUCT_FORMDATA_ITEM_2004 *t2125 = formOf(tp, 125);
    selectItem(w, FolderView::SelForm, t2125->id);
    w->shareSelectedForm();
    STRUCT_FORMDATA_ITEM_2004 *formTwin = sp->FindFormItemById(t2125->sharedId);
    QVERIFY(formTwin);
    CMessageHook::pushAnswer(QMessageBox::Yes);
    w->removeSelected();
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("The tax form is shared with spouse's tax return.")));
    QCOMPARE(tp->GetCountOfForm(125), 1);
    QCOMPARE(formTwin->sharedId, 0);

    // A note.
    const int notes = int(tp->notes().size());
    selectItem(w, FolderView::SelNote, tp->notes().front()->id);
    w->removeSelected();
    QCOMPARE(int(tp->notes().size()), notes - 1);
    QCOMPARE(w->folderView()->headingNotes()->childCount(), notes - 1);

    // The Result heading removes nothing.
    const int all = int(tp->forms().size() + tp->slips().size() + tp->notes().size());
    w->folderView()->setCurrentItem(w->folderView()->headingResult());
    CMessageHook::clearShown();
    w->removeSelected();
    QVERIFY(CMessageHook::shown().isEmpty());
    QCOMPARE(int(tp->forms().size() + tp->slips().size() + tp->notes().size()), all);
}

void TestStructureCommands::removeShownFormThenChangeFontSize()
{
    // Under AddressSanitizer this catches a freed form shown again.
    Form_Return *w = open(RF::newCoupled());
    IndividualTaxData *tp = w->document()->getTaxpayer();
    STRUCT_FORMDATA_ITEM_2004 *t2125 = formOf(tp, 125, 1);
    selectItem(w, FolderView::SelForm, t2125->id);
    QCOMPARE(w->currentForm(), t2125->pForm);
    w->removeSelected();
    QCOMPARE(tp->GetCountOfForm(125), 1);
    QCOMPARE(w->currentForm(), nullptr);
    QVERIFY(w->pages().empty());
    w->changeFontSize(w->fontSize() + 2);
    QApplication::processEvents();
    QCOMPARE(w->currentForm(), nullptr);
    // The same with a slip, and then the window is used as usual.
    STRUCT_SLIPDATA_ITEM_2004 *t4 = slipOf(tp, SLIP_T4);
    selectItem(w, FolderView::SelSlip, t4->id);
    QCOMPARE(w->currentForm(), t4->pSlip);
    w->removeSelected();
    w->changeFontSize(w->fontSize() - 2);
    QApplication::processEvents();
    QCOMPARE(w->currentForm(), nullptr);
    selectItem(w, FolderView::SelForm, formOf(tp, 1)->id);
    QCOMPARE(int(w->currentForm()->getType()), 1);
}

void TestStructureCommands::formOrderKeepsTheSummariesInPlace()
{
    QString error;
    CFamilyTaxData *f = ReturnBuilder::build(QStringLiteral("jurisdiction 14\nform 1\nform 93\nform 9\nform 125\n"),
                                             &error);
    QVERIFY2(f, qPrintable(error));
    Form_Return *w = open(f);
    IndividualTaxData *tp = f->getTaxpayer();
    auto types = [tp] {
        std::vector<int> out;
        for (auto *r : tp->forms())
            out.push_back(r->type);
        return out;
    };
    const std::vector<int> start = types();
    QCOMPARE(start, (std::vector<int>{1, 93, 9, 125}));

    // Up on the first row and Down on the last move nothing; the T2125
    // (third listed of T1, Sch 9, T2125: form 93 is not listed) goes up.
    RF::whenModal([](QWidget *d) {
        auto *dlg = qobject_cast<DlgChangeFormOrder *>(d);
        QVERIFY(dlg);
        auto *list = d->findChild<QListWidget *>(QStringLiteral("listFormsWgt"));
        QCOMPARE(list->count(), 3);
        list->setCurrentRow(0);
        d->findChild<QPushButton *>(QStringLiteral("btnUp"))->click();
        list->setCurrentRow(2);
        d->findChild<QPushButton *>(QStringLiteral("btnDown"))->click();
        QCOMPARE(dlg->listedTypes(), (std::vector<int>{1, 9, 125}));
        d->findChild<QPushButton *>(QStringLiteral("btnUp"))->click();
        QCOMPARE(dlg->listedTypes(), (std::vector<int>{1, 125, 9}));
        QCOMPARE(list->currentRow(), 1);
        clickOk(d);
    });
    w->changeFormsOrder();
    QCOMPARE(types(), (std::vector<int>{1, 93, 125, 9}));
    // The tree follows (form 93 is not listed there).
    const QStringList labels = childTexts(w->folderView()->headingForms());
    QCOMPARE(labels.size(), 3);
    QVERIFY2(labels[1].contains(QStringLiteral("T2125")), qPrintable(labels.join('|')));

    // Cancel changes nothing.
    RF::whenModal([](QWidget *d) {
        auto *list = d->findChild<QListWidget *>(QStringLiteral("listFormsWgt"));
        list->setCurrentRow(2);
        d->findChild<QPushButton *>(QStringLiteral("btnUp"))->click();
        static_cast<QDialog *>(d)->reject();
    });
    w->changeFormsOrder();
    QCOMPARE(types(), (std::vector<int>{1, 93, 125, 9}));
}

void TestStructureCommands::provinceChangeOffersOnlyThisEdition()
{
    Form_Return *w = open(RF::newSingle(QStringLiteral("Ka"), QStringLiteral("Lo")));
    IndividualTaxData *tp = w->document()->getTaxpayer();
    QCOMPARE(tp->getProvince(), 14);

    // The list holds this edition's jurisdictions 14, 15 and 16 and no other;
    // without a choice the page cannot be finished.
    QList<int> offered;
    bool stayed = false;
    RF::whenModal([&](QWidget *d) {
        auto *wiz = qobject_cast<WizardBase *>(d);
        QVERIFY(wiz);
        QCOMPARE(wiz->windowTitle(), QStringLiteral("Change Tax Province"));
        auto *combo = wiz->currentPage()->findChild<CT1ComboBox *>(QStringLiteral("fld_NewTaxProv"));
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemData(i).toInt();
        wiz->button(QWizard::FinishButton)->click();
        stayed = wiz->isVisible();
        combo->SetCurSelData(14);
        wiz->button(QWizard::FinishButton)->click();
    });
    w->taxReturnChangeProvince();
    QCOMPARE(offered, (QList<int>{14, 15, 16}));
    QVERIFY(stayed);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Tax return province is not changed!"));
    QCOMPARE(tp->getProvince(), 14);

    RF::whenModal([](QWidget *d) {
        auto *wiz = qobject_cast<WizardBase *>(d);
        wiz->currentPage()->findChild<CT1ComboBox *>(QStringLiteral("fld_NewTaxProv"))->SetCurSelData(15);
        wiz->currentPage()->findChild<QRadioButton *>(QStringLiteral("fld_ChgBoth_1"))->click();
        wiz->button(QWizard::FinishButton)->click();
    });
    w->taxReturnChangeProvince();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Tax return file is changed to the new province, you need to "
                                                      "save file the confirm the changes."));
    QCOMPARE(tp->getProvince(), 15);
    // What is shown still belongs to the return.
    QVERIFY(!w->currentForm() || tp->FindFormItem(w->currentForm()) || tp->FindSlipItem(w->currentForm()));

    // A province or territory (1 to 13) is refused by the return itself.
    for (int code = 1; code <= 13; ++code) {
        QVERIFY2(!w->document()->ChangeProvince(ENUMTYPE_PROVINCE(15), ENUMTYPE_PROVINCE(code), 1),
                 qPrintable(QString::number(code)));
        QCOMPARE(tp->getProvince(), 15);
    }
}

void TestStructureCommands::deCoupleKeepsSpouseAndLeavesNoLinks()
{
    Form_Return *w = open(RF::newCoupled());
    QVERIFY(w->document()->IsCoupledReturn());
    QStringList names;
    RF::whenModal([&](QWidget *d) {
        QVERIFY(qobject_cast<DlgDeCoupleReturn *>(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("De-Couple Tax Return"));
        auto *combo = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        combo->setCurrentIndex(1);
        clickOk(d);
    });
    w->deCoupleReturn();
    QCOMPARE(names, (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Lee")}));
    CFamilyTaxData *f = w->document();
    QVERIFY(!f->IsCoupledReturn());
    QCOMPARE(f->getCurIndv(), int(CFamilyTaxData::kTaxpayer));
    CString first;
    QVERIFY(f->getFedStringClaimed(11, first));
    QCOMPARE(QString(first), QStringLiteral("Bo"));
    QCOMPARE(w->getTitle(), QStringLiteral("Untitled (unsaved)"));
    QCOMPARE(w->currentForm(), f->getTaxpayer()->getT1());
    QVERIFY(f->getSpouse()->forms().empty() && f->getSpouse()->slips().empty());
    // Bo held the copy of Ann's shared T5: it stays, unlinked.
    QCOMPARE(f->getTaxpayer()->GetCountOfSlip(SLIP_T5), 1);
    for (auto *r : f->getTaxpayer()->slips())
        QCOMPARE(r->sharedId, 0);
    QVERIFY(!w->folderView()->dump().contains(QStringLiteral("S-")));

    // Coupled again with a return whose items carry links of their own: no
    // link survives on either side.
    QString error;
    CFamilyTaxData *other = ReturnBuilder::build(
        QStringLiteral("jurisdiction 14\nform 1\nset firstName Cy\nset lastName Dee\nslip 8 shared=101\n"), &error);
    QVERIFY2(other, qPrintable(error));
    QVERIFY(f->CoupleTaxReturn(other));
    other->FreeData();
    delete other;
    for (IndividualTaxData *p : {f->getTaxpayer(), f->getSpouse()}) {
        for (auto *r : p->slips())
            QCOMPARE(r->sharedId, 0);
        for (auto *r : p->forms())
            QCOMPARE(r->sharedId, 0);
    }
}

void TestStructureCommands::deCoupleKeepsTaxpayer()
{
    Form_Return *w = open(RF::newCoupled());
    RF::whenModal([](QWidget *d) { clickOk(d); });
    w->deCoupleReturn();
    CFamilyTaxData *f = w->document();
    QVERIFY(!f->IsCoupledReturn());
    CString first;
    f->getFedStringClaimed(11, first);
    QCOMPARE(QString(first), QStringLiteral("Ann"));
    QCOMPARE(f->getTaxpayer()->GetCountOfForm(125), 2);
    QCOMPARE(slipOf(f->getTaxpayer(), SLIP_T5)->sharedId, 0);
    QCOMPARE(w->getTitle(), QStringLiteral("Untitled (unsaved)"));

    // A single return is not de-coupled: no dialog, nothing changes.
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked = true;
            d->reject();
        }
    });
    w->deCoupleReturn();
    QApplication::processEvents();
    QVERIFY(!asked);
    QCOMPARE(f->getTaxpayer()->GetCountOfForm(125), 2);
}

void TestStructureCommands::slipSummaryFile()
{
    QString error;
    CFamilyTaxData *f = ReturnBuilder::build(QStringLiteral("jurisdiction 14\nform 1\nset firstName Ka\n"
                                                            "set lastName \"../../evil\"\n"
                                                            "slip 1\nset box14 1000\nslip 1\nset box14 250.50\n"
                                                            "slip 8\nset box13 40\n"),
                                             &error);
    QVERIFY2(f, qPrintable(error));
    Form_Return *w = open(f);
    // "Ka" + "_" + "../../evil": separators become "_" and ".." goes, so the
    // name is "Ka___evil" and the file stays in the return folder.
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("Ka___evil_SlipSummary.html"));
    QCOMPARE(w->slipSummaryPath(), path);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    w->getSlipSummary();
    const QString html = QString::fromUtf8(RF::bytesOf(path));
    QVERIFY(html.startsWith(QStringLiteral("<html><head><title>Slip Summary</title></head><body>")));
    QVERIFY(html.endsWith(QStringLiteral("</body></html>")));
    QVERIFY(!html.contains(QLatin1Char('x') + QStringLiteral("xxxx"))); // the earlier file is replaced
    // Three slips: two T4s and one T5, each type once with its count.
    QVERIFY(html.contains(QStringLiteral("There are totally 3 tax slip(s)")));
    QCOMPARE(html.count(QStringLiteral("T4 tax slip: 2 ")), 1);
    QCOMPARE(html.count(QStringLiteral("T5 tax slip: 1 ")), 1);
    QVERIFY(!html.contains(QStringLiteral("T3 tax slip")));
    // T4 box 14 summed: 1000 + 250.50 = 1250.50.
    QVERIFY2(html.contains(QStringLiteral("1,250.50")), qPrintable(html));
    const CMessageHook::Shown shown = CMessageHook::shown().last();
    QCOMPARE(shown.title, QStringLiteral("Tax Slips Summary"));
    QVERIFY(shown.text.contains(QStringLiteral("click this link to view the tax slips summary for")));
    QVERIFY(shown.text.contains(QUrl::fromLocalFile(path).toString()));
}

QTEST_MAIN(TestStructureCommands)
#include "tst_structurecommands.moc"
