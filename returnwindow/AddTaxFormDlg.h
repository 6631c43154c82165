#pragma once
// Chooses the type of a form to add: nine quick buttons for the usual forms,
// or a filtered list of the forms of the person's jurisdictions. The filter
// text is kept for the next dialog of the process.
#include <QDialog>
#include <list>

namespace Ui {
class AddTaxFormDlg;
}

class AddTaxFormDlg : public QDialog
{
    Q_OBJECT
public:
    AddTaxFormDlg(std::list<unsigned int> &jurisdictions, QWidget *parent = nullptr);
    ~AddTaxFormDlg() override;

    // Fills the list with the forms that match the filter.
    void refreshFormList();
    // The quick button's type after a quick button, else the chosen list
    // item's type (0 when there is none).
    int getSelectedForm();

    static QString s_strFilter;

public Q_SLOTS:
    void on_edtFilter_textChanged(const QString &text);
    void on_btnClear_clicked();
    void on_btnAddT2125_clicked();
    void on_btnAddT2042_clicked();
    void on_btnAddCommission_clicked();
    void on_btnAddT776_clicked();
    void on_btnAddT2209_clicked();
    void on_btnAddSch7_clicked();
    void on_btnAddSch11_clicked();
    void on_btnAddSch5_clicked();
    void on_btnAddSch9_clicked();

private:
    void quickChoice(int type);

    Ui::AddTaxFormDlg *ui;
    std::list<unsigned int> *m_pJurisdictions;
    bool m_bQuickChoice = false;
    int m_iQuickType = 0;
};
