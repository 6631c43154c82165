#pragma once
// The file commands of the main window, carried out by the return-window
// layer once it has registered itself (MainWindow::setCommandHandler).
#include <QString>
#include "CString.h"

class ReturnWindowBase;
class QWidget;

class ReturnCommandHandler
{
public:
    virtual ~ReturnCommandHandler();

    virtual void newReturn() = 0;
    virtual void openReturn() = 0;
    virtual void openReturnFile(const QString &path) = 0;
    virtual void importPriorYearReturn() = 0;
    // Imports last year's return file path (the finder's choice).
    virtual void importReturnFile(const QString &path) = 0;
    virtual void coupleReturns() = 0;
    virtual void saveReturn(bool saveAs) = 0;
    virtual void closeReturn() = 0;

    // The list of stored CRA downloads, modal over parent: kind 1 Auto-fill,
    // 2 Express NOA; sin is the shown person's S.I.N. and window the shown
    // return window (empty and none on the start page). The return window's
    // host opens the download list; without an application object (the
    // default) the command says that it is not available.
    virtual void runCraDataDialog(short kind, const CString &sin, ReturnWindowBase *window, QWidget *parent);
};
