#include "DlgTaxPlanning.h"
#include "ui_DlgTaxPlanning.h"
#include <algorithm>
#include <cmath>
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "DoubleLineEdit.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"

namespace {

QString wholeText(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'f', 0);
}

// A typed maximum: 0 when it is no number or negative, and never beyond the
// whole dollars an amount field holds (so a slider's int range takes it).
double maximumFrom(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return std::clamp(v, 0.0, std::floor(DoubleLineEdit::kMaxAmount));
}

} // namespace

DlgTaxPlanning::DlgTaxPlanning(CFamilyTaxData *copy, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgTaxPlanning), m_pCopy(copy)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Tax Planning"));
    resize(854, 478);
    m_maxEdit[RRSP] = ui->edtRRSPMax;
    m_maxEdit[Donation] = ui->edtDonationMax;
    m_maxEdit[Income] = ui->edtIncomeMax;
    m_maxEdit[Deduction] = ui->edtDeductionMax;
    m_curLabel[RRSP] = ui->lblCurRRSP;
    m_curLabel[Donation] = ui->lblCurDonation;
    m_curLabel[Income] = ui->lblCurIncome;
    m_curLabel[Deduction] = ui->lblCurDeduction;
    m_slider[RRSP] = ui->sldRRSP;
    m_slider[Donation] = ui->sldDonation;
    m_slider[Income] = ui->sldIncome;
    m_slider[Deduction] = ui->sldDeduction;
    for (QLineEdit *e : m_maxEdit)
        connect(e, &QLineEdit::editingFinished, this, &DlgTaxPlanning::onLineEditFinished);
    connect(ui->sldRRSP, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderRRSPChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDonationChanged);
    connect(ui->sldIncome, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderIncomeChanged);
    connect(ui->sldDeduction, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDeductionChanged);
    InitSomeValues();
    onLineEditFinished();
}

DlgTaxPlanning::~DlgTaxPlanning()
{
    delete ui;
}

void DlgTaxPlanning::InitSomeValues()
{
    m_bCoupled = m_pCopy->IsCoupledReturn();
    IndividualTaxData *cur = m_pCopy->getCurIndvTaxData();
    cur->getFedStringClaimed(17, m_name1);
    m_name2.clear();
    if (m_bCoupled)
        if (IndividualTaxData *other = m_pCopy->getNonCurIndvTaxData())
            other->getFedStringClaimed(17, m_name2);
    showResult(ui->lblResult1_2, ui->lblResult2_2, ui->lblResult3_2);
    if (auto *sch7 = dynamic_cast<TaxData_Sch7 *>(cur->GetFormData(FORM_SCH7, false))) {
        m_max[RRSP] = std::max(0.0, sch7->deductionLimit.value());
        m_cur[RRSP] = std::clamp(sch7->deduction.value(), 0.0, m_max[RRSP]);
    }
    if (auto *sch9 = dynamic_cast<TaxData_Sch9 *>(cur->GetFormData(FORM_SCH9, false))) {
        m_max[Donation] = std::max(0.0, sch9->totalGifts.value());
        m_cur[Donation] = m_max[Donation];
    }
    ui->edtRRSPMax->setText(wholeText(m_max[RRSP]));
    ui->edtDonationMax->setText(wholeText(m_max[Donation]));
    showCurResult();
}

void DlgTaxPlanning::showResult(QLabel *line1, QLabel *line2, QLabel *line3)
{
    const QString pattern = QStringLiteral("%1 - %2");
    line1->setText(pattern.arg(m_name1, m_pCopy->getCurIndvTaxData()->GetReturnStatusString(0)));
    if (!m_bCoupled) {
        line2->clear();
        line3->clear();
        return;
    }
    IndividualTaxData *other = m_pCopy->getNonCurIndvTaxData();
    line2->setText(other ? pattern.arg(m_name2, other->GetReturnStatusString(0)) : QString());
    line3->setText(pattern.arg(QStringLiteral("Family Result"), m_pCopy->GetFamilyReturnStatusString()));
}

void DlgTaxPlanning::showCurResult()
{
    showResult(ui->lblResult1_1, ui->lblResult2_1, ui->lblResult3_1);
}

void DlgTaxPlanning::onLineEditFinished()
{
    for (int i = 0; i < ItemCount; ++i) {
        m_max[i] = maximumFrom(m_maxEdit[i]->text());
        m_maxEdit[i]->setText(wholeText(m_max[i]));
        if (m_cur[i] > m_max[i])
            m_cur[i] = m_max[i];
        // A value that changes here runs the slider's handler.
        m_slider[i]->setRange(0, int(m_max[i]));
        m_slider[i]->setValue(int(m_cur[i]));
    }
}

void DlgTaxPlanning::sliderChanged(Item i, int value)
{
    m_cur[i] = value;
    m_curLabel[i]->setText(wholeText(m_cur[i]));
    calc();
}

void DlgTaxPlanning::onSliderRRSPChanged(int value) { sliderChanged(RRSP, value); }
void DlgTaxPlanning::onSliderDonationChanged(int value) { sliderChanged(Donation, value); }
void DlgTaxPlanning::onSliderIncomeChanged(int value) { sliderChanged(Income, value); }
void DlgTaxPlanning::onSliderDeductionChanged(int value) { sliderChanged(Deduction, value); }

void DlgTaxPlanning::calc()
{
    MyWaitCursor wait;
    IndividualTaxData *person = m_pCopy->getCurIndvTaxData();
    if (auto *sch7 = dynamic_cast<TaxData_Sch7 *>(person->GetFormData(FORM_SCH7, true))) {
        sch7->deductionLimit = m_max[RRSP];
        sch7->contributionAmount = m_cur[RRSP];
        sch7->contributionAmount2 = 0.0;
        m_pCopy->Calculate(FROM_FORM, sch7);
    }
    // A donation of 0 adds no Schedule 9; one that is there follows the
    // slider down to 0, so the result shows what the slider says.
    auto *sch9 = dynamic_cast<TaxData_Sch9 *>(person->GetFormData(FORM_SCH9, m_cur[Donation] > 0));
    if (sch9) {
        sch9->charitableDonations = m_cur[Donation];
        sch9->carryForward = 0.0;
        m_pCopy->Calculate(FROM_FORM, sch9);
    }
    if (auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(FORM_T1, false))) {
        t1->plannerIncome = m_cur[Income];
        t1->plannerDeduction = m_cur[Deduction];
        m_pCopy->Calculate(FROM_FORM, t1);
    }
    showCurResult();
}
