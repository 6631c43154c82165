#pragma once
// The optimiser's result over the optimised copy of a coupled return: the
// copy's current and best results, and two sliders to try other pension
// splits and donation shares. "Set T1032 and Close" accepts; the caller then
// writes the best pension split into the open return.
#include <QDialog>

namespace Ui {
class DlgOptimizeReturn;
}
class CFamilyTaxData;
class DataShareAmtDlg;
class QSlider;

class DlgOptimizeReturn : public QDialog
{
    Q_OBJECT
public:
    // Both are the caller's; the copy's T1032 and Schedule 9 forms are read
    // from the copy as the optimiser left it.
    DlgOptimizeReturn(CFamilyTaxData *copy, DataShareAmtDlg *amounts, QWidget *parent = nullptr);
    ~DlgOptimizeReturn() override;

    double bestPensionSplit() const { return m_bestPension; }
    double bestDonation() const { return m_bestDonation; }
    double currentPensionSplit() const { return m_curPension; }
    double currentDonation() const { return m_curDonation; }

protected:
    void showEvent(QShowEvent *e) override;

private Q_SLOTS:
    void onSliderPensionChanged(int value);
    void onSliderDonationChanged(int value);
    void on_btnReCalc();
    void on_btnOptimize_clicked();
    void on_btnClose_clicked();

private:
    void recalculate();
    void updateResult();
    void setSliderQuietly(QSlider *slider, double amount);

    Ui::DlgOptimizeReturn *ui;
    CFamilyTaxData *m_pCopy;
    DataShareAmtDlg *m_pAmounts;
    double m_maxPension = 0;
    double m_totalDonation = 0;
    double m_curPension = 0;
    double m_curDonation = 0;
    double m_bestPension = 0;
    double m_bestDonation = 0;
    bool m_shown = false;
};
