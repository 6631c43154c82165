#pragma once
// The main window's file commands: new return through the wizard, open,
// import of last year's file, coupling two returns, save, save as and close.
// Each hands the return it produces to the host, which wraps it in a return
// window. File choosers and wizards go through the message hook or run
// modally, so that tests can answer them.
#include <QString>

class CFamilyTaxData;
class Form_Return;
class ReturnWindowHost;
class QWidget;

class ReturnFileCommands
{
public:
    explicit ReturnFileCommands(ReturnWindowHost *host);

    void actionNewReturn();
    void actionOpenReturn();
    void openReturnFile(QString &path);
    void importPriorYearReturn();
    void importReturnFile(QString &path);
    void coupleReturns();
    void actionSaveReturn();
    void saveReturnAs();
    // The save step: the window's save result, 0 when no name was chosen.
    int doSaveReturn(Form_Return *window, bool saveAs);
    bool chooseFileSaveName(CFamilyTaxData *family, QString &name);
    void actionCloseReturn();

    // Folders remembered by open and import (also kept by the application).
    static QString lastOpenPath();
    static QString lastImportPath();

private:
    QWidget *parentWidget() const;
    bool chooseOpenName(const QString &title, const QString &start, const QString &filter, QString &out);
    void info(const QString &text) const;

    ReturnWindowHost *m_pHost;
};
