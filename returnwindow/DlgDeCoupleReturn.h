#pragma once
// Chooses whose return stays when a coupled return is made single; OK takes
// the other person's data out of the return.
#include <QDialog>

namespace Ui {
class DlgDeCoupleReturn;
}
class CFamilyTaxData;

class DlgDeCoupleReturn : public QDialog
{
    Q_OBJECT
public:
    DlgDeCoupleReturn(CFamilyTaxData *family, QWidget *parent = nullptr);
    ~DlgDeCoupleReturn() override;

public Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DlgDeCoupleReturn *ui;
    CFamilyTaxData *m_pFamily;
};
