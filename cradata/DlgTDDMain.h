#pragma once
// The list of stored CRA downloads of one kind (mode 1 Auto-fill, 2 Express
// notice of assessment) with New/Update (terms, S.I.N.s, the download),
// View (the report and, for the open return's person, the auto-fill; or the
// notice), Remove and Close.
#include "CString.h"
#include <QDialog>
#include <functional>

class QSortFilterProxyModel;
class QSqlDatabase;
class ReturnWindowBase;
class TDDDataEntriesModel;
class TDDDataEntry;
class TDDTaxDataOnePerson;
namespace Ui {
class DlgTDDMain;
}

class DlgTDDMain : public QDialog
{
    Q_OBJECT
public:
    // sin: the S.I.N. of the open return's person shown, empty without one;
    // window: the open return's window, or none.
    DlgTDDMain(short mode, QSqlDatabase &db, const CString &sin, ReturnWindowBase *window, QWidget *parent);
    ~DlgTDDMain() override;

    // Asks the user to accept the CRA's terms (the dialog title and the
    // terms resource); true when accepted.
    using TermsAsker = std::function<bool(QWidget *parent, const QString &title, const QString &resource)>;
    static void setTermsAsker(TermsAsker asker);
    // Run after a fill, to show the return's new slips and forms.
    void setAfterFill(std::function<void()> afterFill) { m_afterFill = std::move(afterFill); }

    void RefillItems();
    int LoadTDDDataFromDB();
    int LoadNOADataFromDB();
    TDDDataEntry *getSelEntry() const;
    bool LoadHtmlByIDFromDB(int id, CString &sin, int &unused, CString &report);
    // 1 read, 0 no such row, -2 the stored data cannot be read.
    int LoadPersonDataByIDFromDB(int id, TDDTaxDataOnePerson &person);
    // 0 deleted, -1 the row could not be deleted.
    int removeByIDFromDB(int id);

    TDDDataEntriesModel *model() const { return m_pModel; }

protected:
    void showEvent(QShowEvent *e) override;

private Q_SLOTS:
    void on_btnClose_clicked();
    void on_btnNew_clicked();
    void on_btnView_clicked();
    void on_btnRemove_clicked();

private:
    int loadList(const char *sql);
    void viewAutoFill(int id);
    void viewNotice(int id);

    TDDDataEntriesModel *m_pModel;
    QSortFilterProxyModel *m_pProxy;
    CString m_sin;
    QSqlDatabase &m_db;
    short m_mode;
    ReturnWindowBase *m_pWindow;
    std::function<void()> m_afterFill;
    Ui::DlgTDDMain *ui;

    static TermsAsker s_termsAsker;
};
