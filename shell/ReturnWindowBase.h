#pragma once
// What the main window needs of the window of one open return: whether the
// return has unsaved changes, its title, its status refresh and its closing
// questions. The return window derives from this class and overrides them.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ActionShowReturn.h"
#include "CString.h"
class CFamilyTaxData;

class ReturnWindowBase : public QWidget
{
    Q_OBJECT
public:
    explicit ReturnWindowBase(QWidget *parent = nullptr);
    ~ReturnWindowBase() override;

    // True when the return differs from what was opened or last saved.
    virtual bool isChanged() { return false; }
    // Folder, separator and file name, or "Untitled (unsaved)".
    virtual QString getTitle();
    // Recomputes the result lines and the status text (out), which it hands
    // to MainWindow::showReturnResultInStatus.
    virtual void refreshReturnStatus(QString &out) { out.clear(); }
    // Asks the closing questions; true when the window may close. path
    // receives the return file's path, when it has one.
    virtual bool onCloseReturn(CString &path);
    // The open return, or none.
    virtual CFamilyTaxData *getFamilyData() const { return nullptr; }
    // The page font size of this window changed (points).
    virtual void changeFontSize(int points) { Q_UNUSED(points); }
    // Validates the return, shows the findings and offers the pre-filing
    // warnings (the return window's own work); the number of findings.
    virtual int ValidateTaxReturn(unsigned char purpose, bool offerWarnings, bool askFirst)
    {
        Q_UNUSED(purpose);
        Q_UNUSED(offerWarnings);
        Q_UNUSED(askFirst);
        return 0;
    }

    // The main window numbers its return windows; a number is never reused,
    // so the labels of the "Windows" menu stay unique.
    int windowNumber() const { return m_windowNumber; }
    void setWindowNumber(int n) { m_windowNumber = n; }
    QString displayName() const { return QStringLiteral("Return %1").arg(m_windowNumber); }
    // The label of the window's entry in the "Windows" menu.
    QString showActionText() { return displayName() + QStringLiteral(" - ") + getTitle(); }

    // The entry is a child of this window and goes with it.
    ActionShowReturn *showAction() const { return m_showAction; }
    void setShowAction(ActionShowReturn *a);
    // Renews the entry's label (and object name: the display name) after the
    // title changed (a save under a new name).
    void updateShowActionText();

private:
    int m_windowNumber = 0;
    QPointer<ActionShowReturn> m_showAction;
};
