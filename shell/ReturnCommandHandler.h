#pragma once
// The file commands of the main window, carried out by the return-window
// layer once it has registered itself (MainWindow::setCommandHandler).
#include <QString>

class ReturnCommandHandler
{
public:
    virtual ~ReturnCommandHandler();

    virtual void newReturn() = 0;
    virtual void openReturn() = 0;
    virtual void openReturnFile(const QString &path) = 0;
    virtual void importPriorYearReturn() = 0;
    virtual void coupleReturns() = 0;
    virtual void saveReturn(bool saveAs) = 0;
    virtual void closeReturn() = 0;
};
