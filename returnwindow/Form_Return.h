#pragma once
// The window of one open return: the navigation tree on the left, the pages
// of one form, slip, note or wizard record on the right. It owns the return
// and a snapshot of it as last opened or saved, recalculates after every
// edit a page reports and carries out the events the pages post to it.
#include <QItemSelection>
#include <QString>
#include "ReturnStructureCommands.h"
#include "ReturnWindowBase.h"
#include <list>
#include "CString.h"
#include "TaxEnums.h"

class BaseTaxPage;
class CBaseField;
class CFamilyTaxData;
class CTaxData_Form;
class FolderView;
class QFileInfo;
class QTabWidget;
class ReturnWindowHost;
class Ui_Form_Return;
using CField = CBaseField;

class Form_Return : public ReturnWindowBase, public ReturnStructureCommands
{
    Q_OBJECT
    friend class StructureCommandRunner;

public:
    // Result of a save that wrote nothing at all.
    static constexpr int kSaveNothingWritten = 107;

    Form_Return(QFileInfo *file, CFamilyTaxData *family, ReturnWindowHost *host, QWidget *parent, int number,
                int unused, int fontSize);
    ~Form_Return() override;

    int showTaxForm(int, CTaxData_Form *form);
    void destroyFormTabs();
    void saveCurFormDataToDoc() override;
    void refreshCurTabDataFromDoc();
    void syncFolderView(bool forms, bool slips);
    void forwardTaxFormThere(ENUMTYPE_FORM type);
    int onSyncAddrToFormData(ENUMTYPE_FORM type, CTaxData_Form *form);
    void refreshReturnStatus(QString &out) override;
    bool getFedStringClaimed(int item, CString &out) override;
    int showHtml(const QString &title, const QString &url);
    // A page that says what belongs under a tree heading with no page of its own.
    void showInfoPage(const QString &title, const QString &text);
    // The folder of the quick-help pages.
    static QString helpFolder();

    // Structure commands: what the current person's return holds, the
    // order of its forms, its jurisdiction, de-coupling and the slip summary.
    void addTaxForm() override;
    int addTaxSlip(ENUMTYPE_SLIP type) override;
    void addTaxNote() override;
    int shareSelectedForm() override;
    int unshareSelectedForm() override;
    int shareSelectedSlip() override;
    int unshareSelectedSlip() override;
    void removeSelected() override;
    int changeFormsOrder() override;
    void taxReturnChangeProvince() override;
    void deCoupleReturn() override;
    int getSlipSummary() override;
    // Where getSlipSummary writes (the return folder setting, the NETFILE name).
    QString slipSummaryPath();

    // What-if tools on a copy of the return: the coupled-return optimiser
    // (writes back only the chosen T1032 pension split) and the tax planner.
    void optimizeReturn() override;
    void taxPlanning() override;

    // Validates the return (both spouses of a coupled return), shows the
    // findings and, when there are none, offers the pre-filing warnings;
    // returns the number of findings.
    int ValidateTaxReturn(unsigned char purpose, bool offerWarnings, bool askFirst) override;
    // The document service: the signature status of the T183 (96) or RC71
    // (53), the print of one form for e-delivery, the e-delivery upload of a
    // printed PDF, the account check and log-in, and the client-letter
    // template (100 deployed).
    void OnGetQuillonFormTime(ENUMTYPE_FORM type);
    void OnSubmitQuillonForm(ENUMTYPE_FORM type) override;
    void _SubmitDocDelivery(ENUMTYPE_FORM type, const QString &receiverEmail, const CString &sin,
                            const CString &firstName, const CString &pdfPath);
    bool readyToQuillonCA();
    int loginToQuillonCA(QString &token);
    int fetchCustomizedClientLetter(CString pdfFolder, const CString &xmlFolder);
    // The print command, and one print through the engine (every outcome
    // is shown; pdfPathOut receives the PDF's path).
    void OnFileCreatePdfFile(bool) override;
    void CreatePDF(int category, int itemKind, int formType, int formId, int flags, CString *pdfPathOut);
    // The T1135 online filing (ReturnT1135Command), the form's own
    // validation and the filing record to the document service.
    void OnFileT1135(bool) override;
    // The T1 NETFILE submission (ReturnT1NetfileCommand); no menu reaches it.
    void OnFileCreateElectronFile();
    // Re-filing: true when the return may be re-filed, else the first
    // reason is shown. The other three do nothing in this edition.
    bool isEligibleForReFile();
    void UnsetReFile() {}
    void OnPrepareReFile(bool) {}
    bool isReturnOnHold(int) { return false; }
    // The developer print data (no window needed): testData writes the
    // all-forms test return, else the print engine's constant classes into
    // the settings' Java folder.
    static void OnCreateJavaXML(bool testData);
    int ValidateTaxForm(unsigned char purpose, ENUMTYPE_FORM type, bool announcePass, bool askFirst);
    int sendFilingRecord(int formType, bool accepted, const QString &confirmation, const QString &message);

    // Saving, closing and view settings.
    int saveReturnFile(bool backup);
    int saveReturnFile(CString &path, bool backup);
    bool onCloseReturn(CString &path) override;
    bool isChanged() override;
    bool hasFileToSave() const override;
    void getFilepath(QString &out) const override;
    QString getTitle() override;
    void setFilepath(QFileInfo *file);
    int _updateLogEntry();
    void saveLeftPaneSize();
    int setLeftpaneWidth(int width);
    int toggleViewMode() override;
    void changeFontSize(int points) override;
    void setFolderViewBKColor(const QString &color, int points);
    void refreshViewForColorFontSize() override;
    // The text of the last failed save ("" after a good one).
    QString lastSaveError() const { return m_lastSaveError; }
    // A return read only in part keeps its path for display but must be
    // saved under a name the user chooses first.
    void setNeedsNewName(bool on) { m_bNeedsNewName = on; }
    bool needsNewName() const { return m_bNeedsNewName; }

    CFamilyTaxData *document() const { return m_pDoc; }
    ReturnWindowHost *host() const { return m_pHost; }
    CFamilyTaxData *getFamilyData() const override { return m_pDoc; }
    CFamilyTaxData *snapshot() const { return m_pSnapshot; }
    CTaxData_Form *currentForm() const { return m_pCurForm; }
    const std::list<BaseTaxPage *> &pages() const { return m_pages; }
    FolderView *folderView() const;
    QTabWidget *tabWidget() const;
    QWidget *resultLine(int i) const;
    int fontSize() const { return m_iFontSize; }

public Q_SLOTS:
    void onSignalCalc(CTaxData_Form *form, CField *field);
    void onFolderViewSelChange(const QItemSelection &selected, const QItemSelection &deselected);
    void on_comboBox_currentIndexChanged(int index);

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // After a calculation or a structure change: when the shown object is no
    // longer in the current person's return, its pages go and the T1 shows.
    bool ensureCurrentFormValid();
    bool belongsToCurrentPerson(CTaxData_Form *form) const;
    void showMainForm();
    void refreshPages();
    QString separator() const;
    // The one sheet of the tab widget: the tabs and every page in them.
    QString pageStyleSheet() const;
    // The page of the current tab; null for an information or help tab.
    BaseTaxPage *shownPage() const;
    // Builds the current tab's page if it is not built yet.
    void buildShownPage();
    static QString bkColorSetting();

    Ui_Form_Return *ui;
    CTaxData_Form *m_pCurForm = nullptr;
    bool m_bRebuilding = false;
    CFamilyTaxData *m_pDoc;
    CFamilyTaxData *m_pSnapshot = nullptr;
    std::list<BaseTaxPage *> m_pages;
    CString m_strFolder;
    CString m_strFileName;
    ReturnWindowHost *m_pHost;
    int m_iFontSize;
    bool m_bNeedsNewName = false;
    bool m_bShownOnce = false;
    QString m_lastSaveError;
};
