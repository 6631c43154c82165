#include "DlgOptimizeReturn.h"
#include "ui_DlgOptimizeReturn.h"
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"

namespace {

QString amountText(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'f', 2);
}

// A slider holds whole dollars within the range of an int.
int sliderUnits(double amount)
{
    return int(std::clamp(amount, 0.0, double(INT_MAX)));
}

QString fullName(IndividualTaxData *p)
{
    CString name;
    if (p)
        p->getFedStringClaimed(17, name);
    return name;
}

TaxData_T1032_New *electionOf(IndividualTaxData *p)
{
    return p ? dynamic_cast<TaxData_T1032_New *>(p->GetFormData(FORM_T1032, false)) : nullptr;
}

TaxData_Sch9 *giftsOf(IndividualTaxData *p)
{
    return p ? dynamic_cast<TaxData_Sch9 *>(p->GetFormData(FORM_SCH9, true)) : nullptr;
}

} // namespace

DlgOptimizeReturn::DlgOptimizeReturn(CFamilyTaxData *copy, DataShareAmtDlg *amounts, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgOptimizeReturn), m_pCopy(copy), m_pAmounts(amounts)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Optimize Tax Return"));
    resize(847, 460);
    connect(ui->sldPensionSplit, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderPensionChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderDonationChanged);
    connect(ui->btnReCalc, &QPushButton::clicked, this, &DlgOptimizeReturn::on_btnReCalc);

    m_maxPension = std::max(0.0, m_pAmounts->fld_Pension_1.value());
    m_totalDonation = m_pAmounts->fld_Donation_1 + m_pAmounts->fld_Donation_2 + m_pAmounts->fld_Donation_3;
    IndividualTaxData *tp = m_pCopy->getTaxpayer();
    IndividualTaxData *sp = m_pCopy->getSpouse();
    TaxData_T1032_New *tpElect = electionOf(tp);
    TaxData_T1032_New *spElect = electionOf(sp);
    m_curPension = tpElect && spElect ? tpElect->electionAmount.value() : 0.0;
    // The taxpayer's donations as the optimiser shared them: the own
    // shareable amount plus what the split moved.
    TaxData_Sch9 *tpGifts = giftsOf(tp);
    giftsOf(sp);
    m_curDonation = m_pAmounts->fld_Donation_1 + (tpGifts ? tpGifts->sharedDonationAdjustment.value() : 0.0);
    m_curDonation = std::clamp(m_curDonation, 0.0, std::max(0.0, m_totalDonation));
    m_bestPension = m_curPension;
    m_bestDonation = m_curDonation;
}

DlgOptimizeReturn::~DlgOptimizeReturn()
{
    delete ui;
}

void DlgOptimizeReturn::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    const QString name1 = fullName(m_pCopy->getTaxpayer());
    const QString name2 = fullName(m_pCopy->getSpouse());
    for (QLabel *l : {ui->lblName1, ui->lblFullName1, ui->lblBestFullName1})
        l->setText(name1);
    for (QLabel *l : {ui->lblName2, ui->lblFullName2, ui->lblBestFullName2})
        l->setText(name2);
    ui->lblMaxPension->setText(amountText(m_maxPension));
    ui->lblMaxDonation->setText(amountText(m_totalDonation));
    {
        // The copy stands as optimised: nothing is recalculated before the
        // best result is taken from it.
        const QSignalBlocker b1(ui->sldPensionSplit);
        const QSignalBlocker b2(ui->sldDonation);
        ui->sldPensionSplit->setRange(0, sliderUnits(m_maxPension));
        ui->sldDonation->setRange(0, sliderUnits(m_totalDonation));
        updateResult();
    }
    ui->lblBestResultTitle->setText(QStringLiteral("Best Result: pension split = [%1]").arg(amountText(m_bestPension)));
    ui->lblBestResult1->setText(m_pCopy->getTaxpayer()->GetReturnStatusString(0));
    ui->lblBestResult2->setText(m_pCopy->getSpouse()->GetReturnStatusString(0));
    ui->lblFamilyBest->setText(m_pCopy->GetFamilyReturnStatusString());
}

void DlgOptimizeReturn::setSliderQuietly(QSlider *slider, double amount)
{
    const QSignalBlocker block(slider);
    slider->setValue(sliderUnits(amount));
}

void DlgOptimizeReturn::updateResult()
{
    setSliderQuietly(ui->sldPensionSplit, m_curPension);
    ui->edtPension->setText(amountText(m_curPension));
    setSliderQuietly(ui->sldDonation, m_curDonation);
    ui->edtDonation1->setText(amountText(m_curDonation));
    ui->edtDonation2->setText(amountText(m_totalDonation - m_curDonation));
    ui->lblResult1->setText(m_pCopy->getTaxpayer()->GetReturnStatusString(0));
    ui->lblResult2->setText(m_pCopy->getSpouse()->GetReturnStatusString(0));
    ui->lblFamilyResult->setText(m_pCopy->GetFamilyReturnStatusString());
}

void DlgOptimizeReturn::recalculate()
{
    IndividualTaxData *tp = m_pCopy->getTaxpayer();
    IndividualTaxData *sp = m_pCopy->getSpouse();
    TaxData_Sch9 *tpGifts = giftsOf(tp);
    TaxData_Sch9 *spGifts = giftsOf(sp);
    if (tpGifts && spGifts) {
        tpGifts->sharedDonationAdjustment = m_curDonation - m_pAmounts->fld_Donation_1;
        spGifts->sharedDonationAdjustment = (m_totalDonation - m_curDonation) - m_pAmounts->fld_Donation_2;
        m_pCopy->Calculate(FROM_FORM, tpGifts);
    }
    TaxData_T1032_New *tpElect = electionOf(tp);
    TaxData_T1032_New *spElect = electionOf(sp);
    if (tpElect && spElect) {
        tpElect->electionAmount = m_curPension;
        spElect->electionAmount = m_curPension;
        m_pCopy->Calculate(FROM_FORM, tpElect);
    }
}

void DlgOptimizeReturn::onSliderPensionChanged(int value)
{
    MyWaitCursor wait;
    m_curPension = value;
    recalculate();
    updateResult();
}

void DlgOptimizeReturn::onSliderDonationChanged(int value)
{
    MyWaitCursor wait;
    m_curDonation = value;
    recalculate();
    updateResult();
}

void DlgOptimizeReturn::on_btnReCalc()
{
    MyWaitCursor wait;
    // Back to the optimiser's own amounts, not their whole-dollar slider
    // positions.
    m_curDonation = m_bestDonation;
    m_curPension = m_bestPension;
    recalculate();
    updateResult();
}

void DlgOptimizeReturn::on_btnOptimize_clicked()
{
    accept();
}

void DlgOptimizeReturn::on_btnClose_clicked()
{
    reject();
}
