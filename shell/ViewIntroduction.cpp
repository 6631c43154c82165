#include "ViewIntroduction.h"
#include "ui_ViewIntroduction.h"
#include "CMessageHook.h"
#include "MainWindow.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QUrl>

namespace {
// Reveals a folder in the platform's file browser.
void showInFolder(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
}

ViewIntroduction::ViewIntroduction(TabWndApp *app, MainWindow *mainWindow, QWidget *parent)
    : QWidget(parent), ui(new Ui::ViewIntroduction), m_mainWindow(mainWindow), m_app(app)
{
    ui->setupUi(this);
    ui->newButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_blank.ico")));
    ui->prefButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_setting.ico")));
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold; height:24;}"));
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->setSortingEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ViewIntroduction::ShowContextMenu);
}

ViewIntroduction::~ViewIntroduction()
{
    delete ui;
}

void ViewIntroduction::reload()
{
    if (m_app)
        m_app->loadReturnEntriesIntoModel(ui->edtFilter->text());
}

void ViewIntroduction::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
    if (m_firstShow && m_app) {
        m_proxy.setSourceModel(&m_app->getReturnEntriesModel());
        m_proxy.setFilterKeyColumn(ReturnFileEntriesModel::ColPath);
        ui->tableView->setModel(&m_proxy);
        ui->tableView->setColumnWidth(0, 508);
        ui->tableView->setColumnWidth(1, 168);
        ui->tableView->reset();
        m_firstShow = false;
    }
}

void ViewIntroduction::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

int ViewIntroduction::selectedRow() const
{
    const QItemSelectionModel *sel = ui->tableView->selectionModel();
    if (!sel || ui->tableView->model() != &m_proxy)
        return -1;
    const QModelIndexList rows = sel->selectedRows();
    if (rows.isEmpty())
        return -1;
    return m_proxy.mapToSource(rows.first()).row();
}

QString ViewIntroduction::selectedFolder() const
{
    const int row = selectedRow();
    if (row < 0 || !m_app)
        return QString();
    const QString path = m_app->getReturnEntriesModel().getFilePath(row);
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void ViewIntroduction::openRow(int row)
{
    if (row < 0 || !m_app || !m_mainWindow)
        return;
    if (!m_mainWindow->canOpenMoreReturn())
        return;
    QString path = m_app->getReturnEntriesModel().getFilePath(row);
    if (!path.isEmpty())
        m_mainWindow->openReturnFile(path);
}

void ViewIntroduction::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return && ui->tableView->hasFocus() && selectedRow() >= 0) {
        openRow(selectedRow());
        return;
    }
    QWidget::keyPressEvent(event);
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex &index)
{
    if (index.isValid())
        openRow(m_proxy.mapToSource(index).row());
}

void ViewIntroduction::on_openButton_clicked()
{
    const int row = selectedRow();
    if (row >= 0)
        openRow(row);
}

void ViewIntroduction::on_delButton_clicked()
{
    const int row = selectedRow();
    if (row < 0) {
        CMessageHook::information(this, QStringLiteral("Remove Return"),
                                  QStringLiteral("Please choose a return file entry first."));
        return;
    }
    // The file of an open return stays: removing it would leave the window
    // with a return that has no file, and its next save would bring it back.
    if (m_app && m_mainWindow) {
        const QString path = m_app->getReturnEntriesModel().getFilePath(row);
        if (ReturnWindowBase *open = m_mainWindow->findOpenReturn(path)) {
            CMessageHook::information(this, QStringLiteral("Remove Return"),
                                      QStringLiteral("The return file %1 is open in \"%2\". Please close it "
                                                     "there before removing it.")
                                          .arg(QDir::toNativeSeparators(path), open->displayName()));
            return;
        }
    }
    const auto answer = CMessageHook::questionButtons(
        this, QStringLiteral("Remove Return"),
        QStringLiteral("Please confirm to remove this return file? This change is unrecoverable."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok || !m_app)
        return;
    ReturnFileEntriesModel &model = m_app->getReturnEntriesModel();
    m_app->removeReturnEntry(model.index(row, 0));
}

void ViewIntroduction::on_newButton_clicked()
{
    if (m_mainWindow)
        m_mainWindow->actionNewReturn();
}

void ViewIntroduction::on_prefButton_clicked()
{
    if (m_mainWindow)
        m_mainWindow->on_actionPreference_triggered();
}

void ViewIntroduction::on_importButton_clicked()
{
    if (m_mainWindow)
        m_mainWindow->on_actionImport_Prior_Year_s_Return_triggered();
}

void ViewIntroduction::on_edtFilter_textChanged(const QString &)
{
    reload();
}

void ViewIntroduction::on_resetFilterButton_clicked()
{
    ui->edtFilter->clear();
}

void ViewIntroduction::ShowContextMenu(const QPoint &pos)
{
    QMenu menu(tr("Context menu"), this);
    menu.addAction(QStringLiteral("Open containing folder"), this, &ViewIntroduction::gotoSelectedFolder);
    menu.addAction(QStringLiteral("Copy containing folder path"), this, &ViewIntroduction::copySelectedFolder);
    menu.exec(mapToGlobal(pos));
}

void ViewIntroduction::gotoSelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        showInFolder(folder);
}

void ViewIntroduction::copySelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        QGuiApplication::clipboard()->setText(folder);
}
