#pragma once
// The start page: the recent returns, newest first, with a name filter and
// the buttons that open, remove, create and import returns and open the
// preferences.
#include <QSortFilterProxyModel>
#include <QWidget>

namespace Ui {
class ViewIntroduction;
}
class MainWindow;
class TabWndApp;
class QModelIndex;

class ViewIntroduction : public QWidget
{
    Q_OBJECT
public:
    ViewIntroduction(TabWndApp *app, MainWindow *mainWindow, QWidget *parent = nullptr);
    ~ViewIntroduction() override;

    // The model row of the selected table row, or -1.
    int selectedRow() const;
    QString selectedFolder() const;

public Q_SLOTS:
    void ShowContextMenu(const QPoint &pos);
    void gotoSelectedFolder();
    void copySelectedFolder();

private Q_SLOTS:
    void on_newButton_clicked();
    void on_prefButton_clicked();
    void on_openButton_clicked();
    void on_delButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_importButton_clicked();
    void on_edtFilter_textChanged(const QString &text);
    void on_resetFilterButton_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void reload();
    void openRow(int row);

    Ui::ViewIntroduction *ui;
    MainWindow *m_mainWindow;
    TabWndApp *m_app;
    bool m_firstShow = true;
    QSortFilterProxyModel m_proxy;
};
