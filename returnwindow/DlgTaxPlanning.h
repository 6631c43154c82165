#pragma once
// What-if planning for the person shown in the return window: an RRSP
// deduction, donations, an extra income item and an extra deduction item
// set with sliders, with the results before and after. It works on a copy
// of the return that the caller owns and frees; nothing is written back.
#include <QDialog>
#include "CString.h"

namespace Ui {
class DlgTaxPlanning;
}
class CFamilyTaxData;
class QLabel;
class QLineEdit;
class QSlider;

class DlgTaxPlanning : public QDialog
{
    Q_OBJECT
public:
    DlgTaxPlanning(CFamilyTaxData *copy, QWidget *parent = nullptr);
    ~DlgTaxPlanning() override;

    enum Item { RRSP, Donation, Income, Deduction, ItemCount };
    double maximum(Item i) const { return m_max[i]; }
    double amount(Item i) const { return m_cur[i]; }

private Q_SLOTS:
    void onLineEditFinished();
    void onSliderRRSPChanged(int value);
    void onSliderDonationChanged(int value);
    void onSliderIncomeChanged(int value);
    void onSliderDeductionChanged(int value);

private:
    void InitSomeValues();
    void showCurResult();
    void showResult(QLabel *line1, QLabel *line2, QLabel *line3);
    void sliderChanged(Item i, int value);
    void calc();

    Ui::DlgTaxPlanning *ui;
    CFamilyTaxData *m_pCopy;
    double m_max[ItemCount] = {0, 0, 0, 0};
    double m_cur[ItemCount] = {0, 0, 0, 0};
    bool m_bCoupled = false;
    CString m_name1;
    CString m_name2;
    QLineEdit *m_maxEdit[ItemCount];
    QLabel *m_curLabel[ItemCount];
    QSlider *m_slider[ItemCount];
};
