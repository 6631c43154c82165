#pragma once
// Up to ten S.I.N.s for one download. OK checks every filled box; an invalid
// S.I.N. is named and the dialog stays open.
#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
namespace Ui {
class DlgTDDEnterSin;
}

class DlgTDDEnterSin : public QDialog
{
    Q_OBJECT
public:
    // sins: the caller's list, shown in the boxes and, after an accepted
    // exec, the S.I.N.s entered in box order.
    DlgTDDEnterSin(std::vector<std::string> &sins, QWidget *parent);
    ~DlgTDDEnterSin() override;

public Q_SLOTS:
    void accept() override;

private:
    QLineEdit *edit(int i) const;

    std::vector<std::string> &m_sins;
    Ui::DlgTDDEnterSin *ui;
};
