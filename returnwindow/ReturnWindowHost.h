#pragma once
// What a return window and the file commands need of the frame that holds
// the return windows (the main window): its status line, the context-menu
// entries, and the stack of open returns.
#include <QString>

class CFamilyTaxData;
class Form_Return;
class QFileInfo;
class QMenu;
class QWidget;

class ReturnWindowHost
{
public:
    virtual ~ReturnWindowHost();

    // The widget message boxes and dialogs use as their parent.
    virtual QWidget *hostWidget() = 0;
    // The status text of the shown return.
    virtual void showReturnResultInStatus(const QString &text) = 0;
    // Fills a tree context menu of the given kind.
    virtual void setupContextMenu(int kind, QMenu *menu) = 0;

    // True when another return may be opened (else the host has said why).
    virtual bool canOpenMoreReturn() = 0;
    // Wraps the return in a new return window, shows it and makes it current;
    // the window owns the return from then on.
    virtual Form_Return *presentAReturn(QFileInfo *file, CFamilyTaxData *family) = 0;
    // The return window shown, or null.
    virtual Form_Return *currentReturn() = 0;
    // An open return window whose file is `path` (compared as canonical paths).
    virtual Form_Return *findReturnByPath(const QString &path) = 0;
    virtual void bringToFront(Form_Return *window) = 0;
    // Takes a closed return window off the stack and deletes it later.
    virtual void removeReturnWindow(Form_Return *window) = 0;
    // A status bar message without time-out.
    virtual void statusMessage(const QString &text) = 0;
    // Title and status after the current return changed.
    virtual void syncWndTitleAndStatus() = 0;
};
