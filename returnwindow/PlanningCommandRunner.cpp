#include "PlanningCommandRunner.h"
#include <QCoreApplication>
#include <memory>
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "CoupledReturnOptimizer.h"
#include "DataShareAmtDlg.h"
#include "DlgOptimizeReturn.h"
#include "DlgTaxPlanning.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "ShareAmtDlg_tab1.h"
#include "TabWndApp.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "WizardBase.h"

namespace {

struct FreeFamily
{
    void operator()(CFamilyTaxData *f) const
    {
        f->FreeData();
        delete f;
    }
};
using FamilyCopy = std::unique_ptr<CFamilyTaxData, FreeFamily>;

FamilyCopy copyOf(CFamilyTaxData &open)
{
    FamilyCopy copy(new CFamilyTaxData(open.getMode()));
    *copy = open;
    return copy;
}

TaxData_T1032_New *electionOf(IndividualTaxData *p)
{
    return p ? dynamic_cast<TaxData_T1032_New *>(p->GetFormData(FORM_T1032, false)) : nullptr;
}

double giftsOf(IndividualTaxData *p)
{
    auto *s = p ? dynamic_cast<TaxData_Sch9 *>(p->GetFormData(FORM_SCH9, false)) : nullptr;
    return s ? s->totalGifts.value() : 0.0;
}

} // namespace

PlanningCommandRunner::PlanningCommandRunner(Form_Return &window) : m_w(window) {}

void PlanningCommandRunner::optimizeReturn()
{
    CFamilyTaxData *doc = m_w.document();
    if (!doc)
        return;
    if (!doc->IsCoupledReturn()) {
        TabWndApp::gAppInformation(QStringLiteral("Right now, optimize function is only targeted coupled tax return "
                                                  "for married/common-law tax returns."),
                                   &m_w);
        return;
    }
    IndividualTaxData *tp = doc->getTaxpayer();
    IndividualTaxData *sp = doc->getSpouse();
    DataShareAmtDlg amounts;
    // Read without creating: the open return stays as it is unless the
    // user writes the pension split back.
    amounts.fld_Donation_1_Claimed = giftsOf(tp);
    amounts.fld_Donation_2_Claimed = giftsOf(sp);

    TaxData_T1032_New *tpElect = electionOf(tp);
    TaxData_T1032_New *spElect = electionOf(sp);
    if (tpElect && spElect && int(tpElect->role) != 0 && int(spElect->role) != 0) {
        TabWndApp::gAppInformation(QStringLiteral("Please answer who is the pension transferer in form T1032 first."),
                                   &m_w);
        return;
    }
    TaxData_T1032_New *transferer = tpElect && int(tpElect->role) == 0 ? tpElect
                                  : spElect && int(spElect->role) == 0 ? spElect
                                                                       : nullptr;
    if (transferer) {
        amounts.fld_Pension_1_Claimed = transferer->electionAmount.value();
        amounts.fld_Pension_2_Claimed = transferer->electionAmount.value();
        amounts.fld_Pension_1 = transferer->eligiblePension.value();
        amounts.fld_Pension_2 = transferer->eligiblePension.value();
    }

    {
        WizardBase wizard(&m_w, QStringLiteral("Identify Shareable Amounts"));
        wizard.addPage(new ShareAmtDlg_tab1(&amounts, doc, &wizard));
        wizard.initUI(930, 540);
        wizard.setButtonText(QWizard::FinishButton, QCoreApplication::translate("PlanningCommandRunner", "Optimize"));
        if (wizard.exec() != 1)
            return;
    }
    amounts.Calculate();

    double bestSplit = 0;
    bool accepted = false;
    {
        FamilyCopy copy = copyOf(*doc);
        CoupledReturnOptimizer(*copy).DoCoupledReturnOptimize(&amounts);
        DlgOptimizeReturn dlg(copy.get(), &amounts, &m_w);
        accepted = dlg.exec() == QDialog::Accepted;
        bestSplit = dlg.bestPensionSplit();
    }
    if (!accepted)
        return;

    MyWaitCursor wait;
    tpElect = electionOf(tp);
    spElect = electionOf(sp);
    if (tpElect && spElect) {
        tpElect->electionFlag = 1;
        spElect->electionFlag = 1;
        tpElect->electionAmount = bestSplit;
        spElect->electionAmount = bestSplit;
    }
    // Recalculates, follows the tree, refreshes the pages and the status.
    m_w.onSignalCalc(nullptr, nullptr);
}

void PlanningCommandRunner::taxPlanning()
{
    CFamilyTaxData *doc = m_w.document();
    if (!doc)
        return;
    FamilyCopy copy = copyOf(*doc);
    DlgTaxPlanning dlg(copy.get(), &m_w);
    dlg.exec();
}
