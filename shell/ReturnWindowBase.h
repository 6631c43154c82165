#pragma once
// What the main window needs of the window of one open return: whether the
// return has unsaved changes, its title, its status refresh and its closing
// questions. The return window derives from this class and overrides them.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ActionShowReturn.h"
#include "CString.h"
#include "TaxEnums.h"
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

    // What the main window's commands read of the return and its view.
    // Whether the return has a file (it was opened or saved once).
    virtual bool hasFileToSave() const { return false; }
    // Folder, separator and file name of the return file.
    virtual void getFilepath(QString &out) const { out.clear(); }
    // A text item of the current person's return (1: the S.I.N.).
    virtual bool getFedStringClaimed(int item, CString &out);
    // Shows or hides the navigation pane; 1 when it is shown again.
    virtual int toggleViewMode() { return 0; }
    // Applies the colour and font settings to what the window shows.
    virtual void refreshViewForColorFontSize() {}

    // Commands the main window passes on to the current return window. Until
    // the window carries one out itself, it says that the command is not
    // available yet.
    virtual void optimizeReturn();
    virtual void taxPlanning();
    // Validates the return (kind: the edition value); the number of findings.
    virtual int ValidateTaxReturn(unsigned char kind, bool offerWarnings, bool askFirst);
    virtual void OnFileCreatePdfFile(bool);
    virtual void OnFileT1135(bool);
    virtual void OnSubmitQuillonForm(ENUMTYPE_FORM type);
    // The developer print-data tool; it needs no open return. testData:
    // the all-forms test return, else the print engine's constant classes.
    // It runs the tool that setCreateJavaXMLHandler named.
    static void OnCreateJavaXML(bool testData);
    using CreateJavaXMLHandler = void (*)(bool testData);
    static void setCreateJavaXMLHandler(CreateJavaXMLHandler handler);

    // The one way of saying that a command is not part of this build yet:
    // "\"<command>\" is not available yet." through the message hook.
    static void notAvailableYet(QWidget *parent, const QString &command);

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
