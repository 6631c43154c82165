#pragma once
// The one top-level window: menus, tool bar, status bar and a stacked widget
// holding the start page and up to two return windows. Every menu and
// tool-bar command arrives at a slot here; the slots that act on a return
// work on the return window that is the current page.
#include "CString.h"
#include <QMainWindow>
#include <functional>

namespace Ui {
class MainWindow;
}
class CFamilyTaxData;
class LatestVersionQuery;
class QLabel;
class QMenu;
class ReturnCommandHandler;
class ReturnStructureCommands;
class ReturnWindowBase;
class TabWndApp;
class ViewIntroduction;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The first call builds the window with the application object.
    static MainWindow *getInstance(QWidget *parent = nullptr);
    // Null until getInstance built the window.
    static MainWindow *existingInstance() { return instance; }
    ~MainWindow() override;

    static const int kMaxOpenReturns = 2;
    static QString releaseDate() { return QStringLiteral("2025-03-27"); }
    static QString productTitle();

    // Places the window at the stored position and size (minimum 768 x 480)
    // when that fits the available screen; otherwise sized to fit and centred.
    void applyStoredGeometry();
    // Where a window with the stored rectangle goes on a screen's available area.
    static QRect fitRect(const QRect &stored, const QRect &avail);

    void showReturnResultInStatus(const CString &text);
    void syncWndTitleAndStatus();
    // False, after the information box, when two returns are open already.
    bool canOpenMoreReturn();

    // Adds a return window as the last page and makes it current; lists it
    // in the "Windows" menu under a number that is never reused. Callers ask
    // canOpenMoreReturn first; with two returns open nothing is added and -1
    // is returned (the caller keeps the window). Otherwise the window's number.
    int addReturnWindow(ReturnWindowBase *window);
    // Takes a return window out: its page, its menu entry, the count; the
    // window is deleted later.
    void removeReturnWindow(ReturnWindowBase *window);

    int openReturnCount() const { return m_openReturns; }
    // The open return window whose file is path (the same file by its
    // absolute, cleaned path), or none.
    ReturnWindowBase *findOpenReturn(const QString &path) const;
    ReturnWindowBase *currentReturnWindow() const;
    QList<ReturnWindowBase *> returnWindows() const;
    CFamilyTaxData *_getCurFamilyData() const;
    ViewIntroduction *startPage() const { return m_startPage; }
    int pageFontSize() const { return m_fontSize; }
    // The actions enabled exactly when a return window is current.
    QList<QAction *> returnBoundActions() const;

    // Adds the window's own actions for a navigation-tree item kind.
    void setupContextMenu(int kind, QMenu *menu);

    void removeSelected();

    // Runs the closing questions of every return with unsaved changes, each
    // brought to the front first (Yes saves, No discards, Cancel keeps it).
    // False when one stays open; unchanged returns are left as they are.
    // Closing the window and "Quit" both ask this first.
    bool closeChangedReturns();

    // The layer that carries out new, open, import, couple, save and close;
    // without one those commands say they are not available yet.
    void setCommandHandler(ReturnCommandHandler *handler) { m_handler = handler; }
    ReturnCommandHandler *commandHandler() const { return m_handler; }
    // The latest-version query made at each show; it ends with the window.
    LatestVersionQuery *versionQuery() const { return m_versionQuery; }

public Q_SLOTS:
    void actionNewReturn();
    void actionOpenReturn();
    void openReturnFile(const QString &path);
    // Imports last year's return file path (the finder's choice for a file
    // that is not this year's).
    void importReturnFile(const QString &path);
    void actionSaveReturn();
    void actionCloseReturn();
    void actionQuit();
    void actionShowWelcome();
    void actionShowReturn();
    void actionAbout();
    void onAdd_a_tax_note();
    void onSlipSummary();
    void onAddSlip_T4FHSA();
    void onSendReturnFile();
    void actionGeneratePrintFiles();

    // Menu "Start"
    void on_actionImport_Prior_Year_s_Return_triggered();
    void on_actionSave_Return_As_triggered();
    void on_actionFind_Return_Files_triggered();
    void on_actionPreference_triggered();
    void on_actionSet_Return_for_ReFile_triggered();
    void on_actionUn_set_Return_for_ReFile_triggered();
    void on_actionAuto_Fill_AFR_triggered();
    void on_actionExpress_NOA_triggered();
    void on_actionChange_Tax_Province_triggered();
    void on_actionCouple_Returns_2to1_triggered();
    void on_actionDe_Couple_Return_1to2_triggered();
    // Menu "Slips/Notes"
    void on_actionRemove_Selected_Slip_triggered();
    void on_actionShare_slip_with_spouse_triggered();
    void on_actionUn_share_slip_with_spouse_triggered();
    void on_actionAdd_PRPP_slip_triggered();
    void on_actionAdd_RC62_slip_triggered();
    void on_actionAdd_RC210_slip_triggered();
    void on_actionAdd_Manitoba_shelter_benefit_slip_triggered();
    void on_actionAdd_T3_slip_triggered();
    void on_actionAdd_T4_slip_triggered();
    void on_actionAdd_T4A_slip_triggered();
    void on_actionAdd_T4A_OAS_slip_triggered();
    void on_actionAdd_T4A_P_slip_triggered();
    void on_actionAdd_T4A_RCA_slip_triggered();
    void on_actionAdd_T4E_slip_triggered();
    void on_actionAdd_T4PS_slip_triggered();
    void on_actionAdd_T4RIF_slip_triggered();
    void on_actionAdd_T4RSP_slip_triggered();
    void on_actionAdd_T5_slip_triggered();
    void on_actionAdd_T1204_slip_triggered();
    void on_actionAdd_T2202_slip_triggered();
    void on_actionAdd_T5003_slip_triggered();
    void on_actionAdd_T5006_slip_triggered();
    void on_actionAdd_T5007_triggered();
    void on_actionAdd_T5008_slip_triggered();
    void on_actionAdd_T5013_slip_triggered();
    void on_actionAdd_NR4_slip_triggered();
    // Menu "Forms"
    void on_actionRemove_Selected_Form_Schedule_triggered();
    void on_actionAdd_a_Tax_Form_triggered();
    void on_actionArrange_Order_of_Tax_Forms_triggered();
    void on_actionShare_Form_to_Spouse_triggered();
    void on_actionUn_share_form_with_spouse_triggered();
    // Menu "View"
    void on_actionBackground_Color_triggered();
    void on_actionSmall_triggered();
    void on_actionLarge_triggered();
    void on_actionMaximize_View_triggered();
    // Menu "Planning/Optimize"
    void on_actionTax_Planning_triggered();
    void on_actionOptimize_triggered();
    // Menu "Filing/Print"
    void on_actionValidate_Return_triggered();
    void on_actionInternetFiling_triggered();
    void on_actionFind_Returns_Not_Filed_Online_triggered();
    void on_actionGenerate_Print_pdf_Files_triggered();
    void on_actionSubmit_E_Auth_former_T1013_triggered();
    void on_actionSubmit_PAD_Pre_authorized_Debit_triggered();
    void on_actionFile_T1135_Online_triggered();
    void on_actionSend_T183_for_E_Signature_triggered();
    void on_actionSend_E_Auth_for_E_Signature_triggered();
    // Help menu
    void on_actionFind_Industry_Code_triggered();
    void on_actionDirect_deposit_form_triggered();
    void on_actionUpdate_Corvella_triggered();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    MainWindow(TabWndApp *app, QWidget *parent);

    // Commands whose work is not part of this build yet.
    void notAvailable(const QString &command);
    // A command on the current return: false when no return window is current.
    bool forwardToReturn(const QString &command);
    void addTaxSlip(int slipType, const QString &command);
    // The current return window, its visible page stored into the return
    // first; none (and nothing stored) without a current return window.
    ReturnWindowBase *currentReturnForCommand();
    // The CRA-download list: Auto-fill (true) or Express NOA (false).
    void _doTDDorAFR(bool autoFill);
    // A structure command on the current return window, after its visible
    // page was stored; nothing without a current return window.
    void runStructureCommand(const std::function<void(ReturnStructureCommands &)> &command);
    void changePageFontSize(int delta);
    static int fontSizeFromSetting(const QString &text);

    static MainWindow *instance;

    TabWndApp *m_app;
    Ui::MainWindow *ui;
    int m_fontSize = 12;
    ViewIntroduction *m_startPage = nullptr;
    int m_openReturns = 0;
    QLabel *m_status1 = nullptr;
    QLabel *m_status2 = nullptr;
    QLabel *m_status3 = nullptr;
    QAction *m_genPrintAction = nullptr;
    int m_lastWindowNumber = 0;
    ReturnCommandHandler *m_handler = nullptr;
    LatestVersionQuery *m_versionQuery = nullptr;
};
