/*
 * Shows up to ten S.I.N.s from the caller's list for editing and writes the checked ones back into
 * that same list.
 */
#include "DlgTDDEnterSin.h"
#include "SinUtil.h"
#include "TabWndApp.h"
#include "ui_DlgTDDEnterSin.h"

DlgTDDEnterSin::DlgTDDEnterSin(std::vector<std::string> &sins, QWidget *parent)
    : QDialog(parent), m_sins(sins), ui(new Ui::DlgTDDEnterSin)
{
    ui->setupUi(this);
    for (size_t i = 0; i < sins.size() && i < 10; ++i)
        edit(int(i))->setText(QString::fromStdString(sins[i]));
}

DlgTDDEnterSin::~DlgTDDEnterSin()
{
    delete ui;
}

// There is no range check: i must be 0 to 9, as both loops here ensure.
QLineEdit *DlgTDDEnterSin::edit(int i) const
{
    QLineEdit *const edits[] = {ui->edtSin01, ui->edtSin02, ui->edtSin03, ui->edtSin04, ui->edtSin05,
                                ui->edtSin06, ui->edtSin07, ui->edtSin08, ui->edtSin09, ui->edtSin10};
    return edits[i];
}

void DlgTDDEnterSin::accept()
{
    // Each OK rebuilds the list from nothing, so a retry after an invalid box does not add the
    // earlier boxes twice.
    m_sins.clear();
    for (int i = 0; i < 10; ++i) {
        const QString text = edit(i)->text();
        if (text.isEmpty())
            continue;
        const std::string sin = text.toUtf8().toStdString();
        if (!CheckSIN(sin)) {
            TabWndApp::gAppInformation(QStringLiteral("The S.I.N (%1) entered is invalid!").arg(text));
            return;
        }
        m_sins.push_back(sin);
    }
    QDialog::accept();
}
