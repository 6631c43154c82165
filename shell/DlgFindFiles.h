#pragma once
// "Find Return Files": searches the user's folders for return files of a
// chosen tax year on a worker thread, lists what it finds, keeps the list
// in a text file between sessions (one path a line) and opens or imports
// the file the user picks. However the dialog is closed, a running search
// is stopped and its worker waited for first.
#include <QDialog>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class MainWindow;
class ThreadFindFiles;
namespace Ui {
class DlgFindFiles;
}

class DlgFindFiles : public QDialog
{
    Q_OBJECT
public:
    DlgFindFiles(const QString &title, const QString &listFilePath, MainWindow *mainWindow);
    ~DlgFindFiles() override;

    int loadFromSaveFile();
    // Rows written; 0 for an empty list (the file is left as it was), -1
    // when the file cannot be written.
    int saveToSaveFile();
    // False, after saying so, while a search runs.
    bool continueIfSearchStopped();

    // The suffixes of a search option (0: last year, 1: this year, 2: the
    // years before), none for another value.
    static QStringList suffixesForOption(int option);
    // The folders searched, in order.
    static QStringList searchFolders();

    QStandardItemModel *foundFiles() { return &m_model; }
    ThreadFindFiles *worker() const { return m_worker; }
    bool isSearching() const { return m_worker != nullptr; }

    // Every way of closing ends here: the search is stopped first and the
    // dialog returns as rejected.
    void done(int result) override;

public Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnClearResult();
    void on_btnOpenReturn();
    void on_btnClose();
    void onProgressChanged(int seconds);
    void onThreadFinished();

private:
    void onFileFound(const QString &path);
    // Cancels a running search, waits for its worker and ends the search.
    void stopAndWait();

    Ui::DlgFindFiles *ui;
    MainWindow *m_mainWindow;
    QStandardItemModel m_model;
    QString m_strStatus;
    ThreadFindFiles *m_worker = nullptr;
    QString m_listFilePath;
};
