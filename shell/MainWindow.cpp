#include "MainWindow.h"
#include "ui_MainWindow.h"
#include "ActionShowReturn.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CClock.h"
#include "DlgFindFiles.h"
#include "DlgMsgWithLink.h"
#include "DlgSendFileForHelp.h"
#include "FileUtil.h"
#include "LatestVersionQuery.h"
#include "MyWaitCursor.h"
#include "NotFiledReport.h"
#include "PreferenceDlg.h"
#include "ReturnCommandHandler.h"
#include "ReturnStructureCommands.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include "CWebInfoUtil.h"
#include "QWebClient.h"
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QUrl>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <QMenu>
#include <QStatusBar>

MainWindow *MainWindow::instance = nullptr;

namespace {
QString makerLink(const char *path)
{
    return QStringLiteral("https://") + QString::fromLatin1(CT1AppConfig::makerWebHost()) + QString::fromLatin1(path);
}
}

MainWindow *MainWindow::getInstance(QWidget *parent)
{
    if (!instance)
        instance = new MainWindow(TabWndApp::getMainApp(), parent);
    return instance;
}

QString MainWindow::productTitle()
{
    return QStringLiteral("%1 (Zarudaz)").arg(TabWndApp::s_appTitle);
}

int MainWindow::fontSizeFromSetting(const QString &text)
{
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    return ok && size >= 6 && size <= 20 ? size : 12;
}

MainWindow::MainWindow(TabWndApp *app, QWidget *parent)
    : QMainWindow(parent), m_app(app), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    m_versionQuery = new LatestVersionQuery(this);
    m_fontSize = 12;

    ui->toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ui->actionInternetFiling->setIconText(TabWndApp::s_appPurpose == 1 ? QStringLiteral("EFile Return")
                                                                       : QStringLiteral("NetFile Return"));

    connect(ui->actionNew, &QAction::triggered, this, &MainWindow::actionNewReturn);
    connect(ui->actionOpen_File, &QAction::triggered, this, &MainWindow::actionOpenReturn);
    connect(ui->actionSave_Return, &QAction::triggered, this, &MainWindow::actionSaveReturn);
    connect(ui->actionClose_Return, &QAction::triggered, this, &MainWindow::actionCloseReturn);
    connect(ui->actionQuit, &QAction::triggered, this, &MainWindow::actionQuit);
    connect(ui->actionWelcome, &QAction::triggered, this, &MainWindow::actionShowWelcome);
    connect(ui->actionAbout_Corvella, &QAction::triggered, this, &MainWindow::actionAbout);
    connect(ui->actionAdd_a_tax_note, &QAction::triggered, this, &MainWindow::onAdd_a_tax_note);
    connect(ui->actionSlip_summary, &QAction::triggered, this, &MainWindow::onSlipSummary);
    connect(ui->actionAdd_T4FHSA_slip, &QAction::triggered, this, &MainWindow::onAddSlip_T4FHSA);
    connect(ui->actionSend_Return_File_to_Corvella, &QAction::triggered, this, &MainWindow::onSendReturnFile);

    // The platform's keys for the file commands.
    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen_File->setShortcut(QKeySequence::Open);
    ui->actionSave_Return->setShortcut(QKeySequence::Save);
    ui->actionSave_Return_As->setShortcut(QKeySequence::SaveAs);
    ui->actionClose_Return->setShortcut(QKeySequence::Close);
    ui->actionQuit->setShortcut(QKeySequence::Quit);

    CT1AppConfig *config = m_app ? &m_app->getConfig() : nullptr;
    if (config && config->EnableGenPrint) {
        m_genPrintAction = ui->menuHelp->addAction(QStringLiteral("Generate Print Files"));
        m_genPrintAction->setObjectName(QStringLiteral("actionGeneratePrintFiles"));
        connect(m_genPrintAction, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
    }

    m_startPage = new ViewIntroduction(m_app, this, ui->stackedWidget);
    ui->stackedWidget->addWidget(m_startPage);
    ui->stackedWidget->setCurrentWidget(m_startPage);

    for (QLabel **label : {&m_status1, &m_status2, &m_status3}) {
        *label = new QLabel(QString(), this);
        (*label)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The panes keep their shares of the bar whatever text they hold.
        (*label)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        (*label)->setMinimumWidth(1);
    }
    statusBar()->addPermanentWidget(m_status1, 1);
    statusBar()->addPermanentWidget(m_status2, 1);
    statusBar()->addPermanentWidget(m_status3, 2);

    m_fontSize = fontSizeFromSetting(config ? QString(config->FontSize) : QString());

    if (TabWndApp::s_appPurpose != 1) {
        ui->menuFiling_Print->removeAction(ui->actionSubmit_E_Auth_former_T1013);
        ui->menuFiling_Print->removeAction(ui->actionSubmit_PAD_Pre_authorized_Debit);
    } else {
        ui->actionInternetFiling->setText(QStringLiteral("EFile to CRA"));
    }

    syncWndTitleAndStatus();
}

MainWindow::~MainWindow()
{
    ui->stackedWidget->close();
    delete ui;
    if (instance == this)
        instance = nullptr;
}

void MainWindow::applyStoredGeometry()
{
    QRect r;
    if (m_app)
        m_app->getStartRectPos(r);
    QScreen *screen = QGuiApplication::screenAt(r.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    setMinimumSize(std::min(768, avail.isValid() ? avail.width() : 768),
                   std::min(480, avail.isValid() ? avail.height() : 480));
    setGeometry(fitRect(r, avail));
}

QRect MainWindow::fitRect(const QRect &stored, const QRect &avail)
{
    // The stored place is used only when it lies wholly on the screen;
    // otherwise the window takes the stored size as far as the screen
    // allows and is centred on it.
    if (!avail.isValid() || (stored.isValid() && avail.contains(stored)))
        return stored;
    QSize size = stored.isValid() ? stored.size() : avail.size() * 0.8;
    size = size.boundedTo(avail.size());
    QRect r(QPoint(), size);
    r.moveCenter(avail.center());
    return r;
}

QList<QAction *> MainWindow::returnBoundActions() const
{
    return {ui->actionSave_Return,          ui->actionClose_Return,
            ui->actionDe_Couple_Return_1to2, ui->actionSet_Return_for_ReFile,
            ui->actionAdd_T3_slip,           ui->actionAdd_T4_slip,
            ui->actionAdd_T5_slip,           ui->actionShare_Form_to_Spouse,
            ui->actionAdd_a_Tax_Form,        ui->actionAdd_a_tax_note,
            ui->actionArrange_Order_of_Tax_Forms, ui->actionTax_Planning,
            ui->actionOptimize,              ui->actionValidate_Return,
            ui->actionGenerate_Print_pdf_Files, ui->actionInternetFiling,
            ui->actionSubmit_T1135,          ui->actionSend_Return_File_to_Corvella};
}

void MainWindow::syncWndTitleAndStatus()
{
    ReturnWindowBase *current = currentReturnWindow();
    if (current) {
        setWindowTitle(QStringLiteral("%1 - %2[*]").arg(productTitle(), current->getTitle()));
        setWindowModified(current->isChanged());
        QString status;
        current->refreshReturnStatus(status);
    } else {
        setWindowTitle(QStringLiteral("%1 - Release date: %2").arg(productTitle(), releaseDate()));
        setWindowModified(false);
        m_status3->clear();
    }
    for (QAction *a : returnBoundActions())
        a->setEnabled(current != nullptr);
    // Commands that act on the open return do nothing without one.
    for (QAction *a : {ui->actionSave_Return_As, ui->actionChange_Tax_Province, ui->actionRemove_Selected_Slip,
                       ui->actionShare_slip_with_spouse, ui->actionUn_share_slip_with_spouse, ui->actionSlip_summary,
                       ui->actionRemove_Selected_Form_Schedule, ui->actionUn_share_form_with_spouse,
                       ui->actionMaximize_View})
        a->setEnabled(current != nullptr);
    // Re-filing a return is not built: both commands stay off.
    ui->actionSet_Return_for_ReFile->setEnabled(false);
    ui->actionUn_set_Return_for_ReFile->setEnabled(false);
    for (QAction *a : {ui->actionSubmit_E_Auth_former_T1013, ui->actionSubmit_PAD_Pre_authorized_Debit,
                       ui->actionSend_T183_for_E_Signature, ui->actionSend_E_Auth_for_E_Signature})
        a->setEnabled(false);
}

void MainWindow::showReturnResultInStatus(const CString &text)
{
    m_status3->setText(text);
    m_status3->setToolTip(text);
    // Every recalculation comes through here: the title's marker follows.
    ReturnWindowBase *current = currentReturnWindow();
    setWindowModified(current && current->isChanged());
}

bool MainWindow::canOpenMoreReturn()
{
    if (m_openReturns < kMaxOpenReturns)
        return true;
    TabWndApp::gAppInformation(QStringLiteral("Maximum number of returns are opened already. Please click "
                                              "'Close' button on top to close a return first!"),
                               this);
    return false;
}

ReturnWindowBase *MainWindow::currentReturnWindow() const
{
    return qobject_cast<ReturnWindowBase *>(ui->stackedWidget->currentWidget());
}

QList<ReturnWindowBase *> MainWindow::returnWindows() const
{
    QList<ReturnWindowBase *> list;
    for (int i = 0; i < ui->stackedWidget->count(); ++i)
        if (auto *w = qobject_cast<ReturnWindowBase *>(ui->stackedWidget->widget(i)))
            list.append(w);
    return list;
}

CFamilyTaxData *MainWindow::_getCurFamilyData() const
{
    ReturnWindowBase *w = currentReturnWindow();
    return w ? w->getFamilyData() : nullptr;
}

int MainWindow::addReturnWindow(ReturnWindowBase *window)
{
    if (!window || m_openReturns >= kMaxOpenReturns || returnWindows().contains(window))
        return -1;
    ++m_openReturns;
    window->setWindowNumber(++m_lastWindowNumber);
    window->changeFontSize(m_fontSize);
    ui->stackedWidget->addWidget(window);
    ui->stackedWidget->setCurrentWidget(window);
    if (!window->showAction())
        window->setShowAction(new ActionShowReturn(window, window->showActionText(), window));
    else
        window->updateShowActionText();
    ui->menuWindows->addAction(window->showAction());
    connect(window->showAction(), &QAction::triggered, this, &MainWindow::actionShowReturn, Qt::UniqueConnection);
    syncWndTitleAndStatus();
    return window->windowNumber();
}

void MainWindow::removeReturnWindow(ReturnWindowBase *window)
{
    if (!window || !returnWindows().contains(window))
        return;
    ui->stackedWidget->removeWidget(window);
    if (window->showAction())
        ui->menuWindows->removeAction(window->showAction());
    window->hide();
    window->deleteLater();
    --m_openReturns;
    syncWndTitleAndStatus();
}

void MainWindow::actionShowReturn()
{
    auto *action = qobject_cast<ActionShowReturn *>(sender());
    if (!action || !action->returnWindow() || !returnWindows().contains(action->returnWindow()))
        return;
    ui->stackedWidget->setCurrentWidget(action->returnWindow());
    syncWndTitleAndStatus();
}

void MainWindow::actionShowWelcome()
{
    ui->stackedWidget->setCurrentWidget(m_startPage);
    syncWndTitleAndStatus();
}

ReturnWindowBase *MainWindow::findOpenReturn(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    const auto same = [](const QString &a, const QString &b) {
        const QFileInfo fa(QDir::fromNativeSeparators(a)), fb(QDir::fromNativeSeparators(b));
        const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
        if (!ca.isEmpty() && !cb.isEmpty())
            return ca == cb;
        return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
    };
    for (ReturnWindowBase *w : returnWindows())
        if (same(w->getTitle(), path))
            return w;
    return nullptr;
}

bool MainWindow::closeChangedReturns()
{
    for (ReturnWindowBase *w : returnWindows()) {
        // an entry still in the shown page's editor counts as a change
        if (auto *r = dynamic_cast<ReturnStructureCommands *>(w))
            r->saveCurFormDataToDoc();
        if (!w->isChanged())
            continue;
        // asked in front, also when it was behind the start page or the other return
        ui->stackedWidget->setCurrentWidget(w);
        syncWndTitleAndStatus();
        actionCloseReturn();
        if (returnWindows().contains(w))
            return false; // kept open: Cancel, or a save that failed
    }
    return true;
}

void MainWindow::actionQuit()
{
    if (closeChangedReturns())
        QCoreApplication::quit();
}

void MainWindow::actionCloseReturn()
{
    if (m_handler) {
        m_handler->closeReturn();
        return;
    }
    ReturnWindowBase *w = currentReturnWindow();
    if (!w)
        return;
    CString path;
    if (w->onCloseReturn(path))
        removeReturnWindow(w);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeChangedReturns())
        event->accept();
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The answer comes later, on this thread; the window stays usable meanwhile.
    m_versionQuery->start();
}

void MainWindow::setupContextMenu(int kind, QMenu *menu)
{
    if (!menu)
        return;
    QList<QAction *> actions;
    switch (kind) {
    case 0:
        actions = {ui->actionAdd_T3_slip,      ui->actionAdd_T4_slip,     ui->actionAdd_T4A_slip,
                   ui->actionAdd_T4A_P_slip,   ui->actionAdd_T4A_OAS_slip, ui->actionAdd_T4A_RCA_slip,
                   ui->actionAdd_T4E_slip,     ui->actionAdd_T4FHSA_slip, ui->actionAdd_T4PS_slip,
                   ui->actionAdd_T4RIF_slip,   ui->actionAdd_T4RSP_slip,  ui->actionAdd_T5_slip,
                   ui->actionAdd_T5003_slip,   ui->actionAdd_T5006_slip,  ui->actionAdd_T5007,
                   ui->actionAdd_T5008_slip,   ui->actionAdd_T5013_slip,  ui->actionAdd_RC62_slip,
                   ui->actionAdd_RC210_slip,   ui->actionAdd_NR4_slip,    ui->actionAdd_PRPP_slip,
                   ui->actionAdd_T1204_slip,   ui->actionAdd_T2202_slip,
                   ui->actionAdd_Manitoba_shelter_benefit_slip};
        break;
    case 1:
        actions = {ui->actionRemove_Selected_Slip, ui->actionShare_slip_with_spouse,
                   ui->actionUn_share_slip_with_spouse};
        break;
    case 10:
        actions = {ui->actionAdd_a_Tax_Form};
        break;
    case 11:
        actions = {ui->actionRemove_Selected_Form_Schedule, ui->actionShare_Form_to_Spouse,
                   ui->actionUn_share_form_with_spouse};
        break;
    case 20:
        actions = {ui->actionAdd_a_tax_note};
        break;
    case 21:
        actions = {ui->actionRemove_Selected_Slip};
        break;
    default:
        break;
    }
    menu->addActions(actions);
}

// --- helpers of the commands ---

void MainWindow::notAvailable(const QString &command)
{
    ReturnWindowBase::notAvailableYet(this, command);
}

ReturnWindowBase *MainWindow::currentReturnForCommand()
{
    if (m_openReturns < 1)
        return nullptr;
    ReturnWindowBase *w = currentReturnWindow();
    if (!w)
        return nullptr;
    if (auto *r = dynamic_cast<ReturnStructureCommands *>(w))
        r->saveCurFormDataToDoc();
    return w;
}

bool MainWindow::forwardToReturn(const QString &command)
{
    if (m_openReturns < 1 || !currentReturnWindow())
        return false;
    notAvailable(command);
    return true;
}

void MainWindow::addTaxSlip(int slipType, const QString &command)
{
    Q_UNUSED(command);
    runStructureCommand([slipType](ReturnStructureCommands &r) { r.addTaxSlip(slipType); });
}

void MainWindow::runStructureCommand(const std::function<void(ReturnStructureCommands &)> &command)
{
    if (m_openReturns < 1)
        return;
    auto *target = dynamic_cast<ReturnStructureCommands *>(currentReturnWindow());
    if (!target)
        return;
    target->saveCurFormDataToDoc();
    command(*target);
}

void MainWindow::changePageFontSize(int delta)
{
    m_fontSize += delta;
    if (m_app)
        m_app->getConfig().FontSize = QString::number(m_fontSize);
    if (ReturnWindowBase *w = currentReturnWindow())
        w->changeFontSize(m_fontSize);
}

// --- file commands ---

void MainWindow::actionNewReturn()
{
    if (m_handler)
        m_handler->newReturn();
    else if (canOpenMoreReturn())
        notAvailable(ui->actionNew->text());
}

void MainWindow::actionOpenReturn()
{
    if (m_handler)
        m_handler->openReturn();
    else if (canOpenMoreReturn())
        notAvailable(ui->actionOpen_File->text());
}

void MainWindow::openReturnFile(const QString &path)
{
    if (m_handler)
        m_handler->openReturnFile(path);
    else
        notAvailable(ui->actionOpen_File->text());
}

void MainWindow::importReturnFile(const QString &path)
{
    if (m_handler)
        m_handler->importReturnFile(path);
    else
        notAvailable(ui->actionImport_Prior_Year_s_Return->text());
}

void MainWindow::on_actionImport_Prior_Year_s_Return_triggered()
{
    if (m_handler)
        m_handler->importPriorYearReturn();
    else if (canOpenMoreReturn())
        notAvailable(ui->actionImport_Prior_Year_s_Return->text());
}

void MainWindow::on_actionCouple_Returns_2to1_triggered()
{
    if (m_handler)
        m_handler->coupleReturns();
    else if (canOpenMoreReturn())
        notAvailable(ui->actionCouple_Returns_2to1->text());
}

void MainWindow::actionSaveReturn()
{
    if (m_handler)
        m_handler->saveReturn(false);
    else
        forwardToReturn(ui->actionSave_Return->text());
}

void MainWindow::on_actionSave_Return_As_triggered()
{
    if (m_handler)
        m_handler->saveReturn(true);
    else
        forwardToReturn(ui->actionSave_Return_As->text());
}
void MainWindow::on_actionFind_Return_Files_triggered()
{
    if (m_openReturns >= kMaxOpenReturns) {
        TabWndApp::gAppInformation(QStringLiteral("Please close a return file to proceed!"), this);
        return;
    }
    CString listPath;
    if (m_app)
        m_app->getTDDLogFilePath(listPath, 2);
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listPath, this);
    dlg.exec();
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dlg(this);
    dlg.exec();
}

void MainWindow::on_actionSet_Return_for_ReFile_triggered() {}
void MainWindow::on_actionUn_set_Return_for_ReFile_triggered() {}
void MainWindow::on_actionAuto_Fill_AFR_triggered() { _doTDDorAFR(true); }
void MainWindow::on_actionExpress_NOA_triggered() { _doTDDorAFR(false); }

void MainWindow::_doTDDorAFR(bool autoFill)
{
    // The S.I.N. of the person shown; the page is not stored first.
    ReturnWindowBase *w = currentReturnWindow();
    CString sin;
    if (w)
        w->getFedStringClaimed(1, sin);
    const short kind = short(2 - (autoFill ? 1 : 0));
    if (m_handler)
        m_handler->runCraDataDialog(kind, sin, w, this);
    else
        notAvailable(autoFill ? ui->actionAuto_Fill_AFR->text() : ui->actionExpress_NOA->text());
    if (autoFill)
        syncWndTitleAndStatus(); // the dialog may have filled the return
}
void MainWindow::on_actionChange_Tax_Province_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.taxReturnChangeProvince(); });
}
void MainWindow::on_actionDe_Couple_Return_1to2_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.deCoupleReturn(); });
}

// --- slips and notes ---

void MainWindow::removeSelected()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.removeSelected(); });
}
void MainWindow::on_actionRemove_Selected_Slip_triggered() { removeSelected(); }
void MainWindow::on_actionShare_slip_with_spouse_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.shareSelectedSlip(); });
}
void MainWindow::on_actionUn_share_slip_with_spouse_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.unshareSelectedSlip(); });
}
void MainWindow::onAdd_a_tax_note()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.addTaxNote(); });
}
void MainWindow::onSlipSummary()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.getSlipSummary(); });
}

void MainWindow::on_actionAdd_T4_slip_triggered() { addTaxSlip(1, ui->actionAdd_T4_slip->text()); }
void MainWindow::on_actionAdd_T4A_slip_triggered() { addTaxSlip(2, ui->actionAdd_T4A_slip->text()); }
void MainWindow::on_actionAdd_T4A_P_slip_triggered() { addTaxSlip(3, ui->actionAdd_T4A_P_slip->text()); }
void MainWindow::on_actionAdd_T4RSP_slip_triggered() { addTaxSlip(4, ui->actionAdd_T4RSP_slip->text()); }
void MainWindow::on_actionAdd_T4E_slip_triggered() { addTaxSlip(5, ui->actionAdd_T4E_slip->text()); }
void MainWindow::on_actionAdd_T4A_OAS_slip_triggered() { addTaxSlip(6, ui->actionAdd_T4A_OAS_slip->text()); }
void MainWindow::on_actionAdd_T4RIF_slip_triggered() { addTaxSlip(7, ui->actionAdd_T4RIF_slip->text()); }
void MainWindow::on_actionAdd_T5_slip_triggered() { addTaxSlip(8, ui->actionAdd_T5_slip->text()); }
void MainWindow::on_actionAdd_T3_slip_triggered() { addTaxSlip(9, ui->actionAdd_T3_slip->text()); }
void MainWindow::on_actionAdd_T5003_slip_triggered() { addTaxSlip(10, ui->actionAdd_T5003_slip->text()); }
void MainWindow::on_actionAdd_T5007_triggered() { addTaxSlip(11, ui->actionAdd_T5007->text()); }
void MainWindow::on_actionAdd_T5013_slip_triggered() { addTaxSlip(13, ui->actionAdd_T5013_slip->text()); }
void MainWindow::on_actionAdd_T4PS_slip_triggered() { addTaxSlip(14, ui->actionAdd_T4PS_slip->text()); }
void MainWindow::on_actionAdd_T4A_RCA_slip_triggered() { addTaxSlip(15, ui->actionAdd_T4A_RCA_slip->text()); }
void MainWindow::on_actionAdd_T5006_slip_triggered() { addTaxSlip(16, ui->actionAdd_T5006_slip->text()); }
void MainWindow::on_actionAdd_RC62_slip_triggered() { addTaxSlip(17, ui->actionAdd_RC62_slip->text()); }
void MainWindow::on_actionAdd_RC210_slip_triggered() { addTaxSlip(18, ui->actionAdd_RC210_slip->text()); }
void MainWindow::on_actionAdd_Manitoba_shelter_benefit_slip_triggered()
{
    addTaxSlip(21, ui->actionAdd_Manitoba_shelter_benefit_slip->text());
}
void MainWindow::on_actionAdd_PRPP_slip_triggered() { addTaxSlip(22, ui->actionAdd_PRPP_slip->text()); }
void MainWindow::on_actionAdd_T1204_slip_triggered() { addTaxSlip(23, ui->actionAdd_T1204_slip->text()); }
void MainWindow::on_actionAdd_NR4_slip_triggered() { addTaxSlip(24, ui->actionAdd_NR4_slip->text()); }
void MainWindow::on_actionAdd_T2202_slip_triggered() { addTaxSlip(25, ui->actionAdd_T2202_slip->text()); }
void MainWindow::onAddSlip_T4FHSA() { addTaxSlip(26, ui->actionAdd_T4FHSA_slip->text()); }

void MainWindow::on_actionAdd_T5008_slip_triggered()
{
    DlgMsgWithLink::showMessage(this, QStringLiteral("T5008 Tax Slip Information"),
                                QStringLiteral("T5008 tax slip is NOT used directly in tax return."),
                                QStringLiteral("Capital gain is calculated from Schedule 3, you need to enter T5008 "
                                               "data into schedule 3.\nRead the following FAQ link:"),
                                makerLink("/faq/index.php?action=artikel&cat=1&id=t5008"));
}

// --- forms ---

void MainWindow::on_actionRemove_Selected_Form_Schedule_triggered() { removeSelected(); }
void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.addTaxForm(); });
}
void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.changeFormsOrder(); });
}
void MainWindow::on_actionShare_Form_to_Spouse_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.shareSelectedForm(); });
}
void MainWindow::on_actionUn_share_form_with_spouse_triggered()
{
    runStructureCommand([](ReturnStructureCommands &r) { r.unshareSelectedForm(); });
}

// --- view ---

void MainWindow::on_actionBackground_Color_triggered()
{
    // The colour's name (#rrggbb) comes back as the dialog's text, so that
    // scripted runs answer it like any other input.
    QString chosen;
    const bool ok = CMessageHook::customInput(QStringLiteral("Background Color"), QStringLiteral("Select Color"),
                                              chosen, [](QString &name) {
                                                  QColorDialog dlg;
                                                  if (dlg.exec() != QDialog::Accepted)
                                                      return false;
                                                  name = dlg.selectedColor().name();
                                                  return true;
                                              });
    const QColor color(chosen.trimmed());
    if (!ok || !color.isValid())
        return;
    if (m_app)
        m_app->getConfig().BKColor = color.name();
    if (ReturnWindowBase *w = currentReturnForCommand())
        w->refreshViewForColorFontSize();
}
void MainWindow::on_actionSmall_triggered() { changePageFontSize(-2); }
void MainWindow::on_actionLarge_triggered() { changePageFontSize(2); }
void MainWindow::on_actionMaximize_View_triggered()
{
    ReturnWindowBase *w = currentReturnForCommand();
    if (!w)
        return;
    ui->actionMaximize_View->setText(w->toggleViewMode() ? QStringLiteral("Maximize View")
                                                         : QStringLiteral("Restore View"));
}

// --- planning ---

void MainWindow::on_actionTax_Planning_triggered()
{
    if (ReturnWindowBase *w = currentReturnForCommand())
        w->taxPlanning();
}

void MainWindow::on_actionOptimize_triggered()
{
    if (ReturnWindowBase *w = currentReturnForCommand())
        w->optimizeReturn();
}

// --- filing and print ---

void MainWindow::on_actionValidate_Return_triggered()
{
    if (ReturnWindowBase *w = currentReturnForCommand())
        w->ValidateTaxReturn(TabWndApp::s_appPurpose, true, false);
}

void MainWindow::on_actionInternetFiling_triggered()
{
    TabWndApp::gAppInformation(QStringLiteral("NetFile/EFile is not allowed by this version of software."), this);
}

void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered()
{
    const QString runFolder = m_app ? QString(m_app->getRunFolder()) : QString();
    const QString path = NotFiledReport::reportPath(runFolder, CClock::now());
    QStringList files;
    if (m_app) {
        const ReturnFileEntriesModel &model = m_app->getReturnEntriesModel();
        for (int i = 0; i < model.count(); ++i)
            files << model.getFilePath(i);
    }
    bool written = false;
    {
        MyWaitCursor wait;
        written = NotFiledReport::write(path, files);
    }
    if (!written) {
        TabWndApp::gAppInformation(QStringLiteral("cannot create report file ") + path, this);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    ReturnWindowBase *w = currentReturnForCommand();
    if (!w)
        return;
    const QString folder = m_app ? QString(m_app->getConfig().RetPdfPath) : QString();
    if (!makeFolderExists(folder)) {
        TabWndApp::gAppInformation(
            QStringLiteral("Corvella cannot open or create the file folder for printable tax form (.pdf) file."), this);
        return;
    }
    w->OnFileCreatePdfFile(true);
}

void MainWindow::on_actionSubmit_E_Auth_former_T1013_triggered() {}
void MainWindow::on_actionSubmit_PAD_Pre_authorized_Debit_triggered() {}

void MainWindow::on_actionFile_T1135_Online_triggered()
{
    ReturnWindowBase *w = currentReturnForCommand();
    if (!w)
        return;
    if (!makeFolderExists(m_app ? QString(m_app->getRunFolder()) : QString())) {
        TabWndApp::gAppInformation(QStringLiteral("NetFile/EFile cannot be created and saved into the folder, please "
                                                  "check firewall and anti-virus software settings to unblock "
                                                  "Corvella."),
                                   this);
        return;
    }
    w->OnFileT1135(true);
}

void MainWindow::on_actionSend_T183_for_E_Signature_triggered()
{
    if (ReturnWindowBase *w = currentReturnForCommand())
        w->OnSubmitQuillonForm(ENUMTYPE_FORM(96));
}

void MainWindow::on_actionSend_E_Auth_for_E_Signature_triggered()
{
    if (ReturnWindowBase *w = currentReturnForCommand())
        w->OnSubmitQuillonForm(ENUMTYPE_FORM(117));
}

void MainWindow::actionGeneratePrintFiles()
{
    // A developer tool of its own: it runs with or without an open return.
    ReturnWindowBase::OnCreateJavaXML(TabWndApp::gAppQuestion(QStringLiteral("Creat test data file?"), this));
}

// --- help ---

void MainWindow::onSendReturnFile()
{
    ReturnWindowBase *w = currentReturnForCommand();
    if (!w)
        return;
    if (!w->hasFileToSave()) {
        // The file sent is the one last saved; this command saves nothing.
        TabWndApp::gAppInformation(QStringLiteral("Please save return to a file first."), this);
        return;
    }
    DlgSendFileForHelp dlg(this);
    dlg.setWindowTitle(QStringLiteral("Send Return File for Help"));
    if (dlg.exec() != QDialog::Accepted || dlg.email().isEmpty())
        return;

    QString path;
    w->getFilepath(path);
    const QString sendName = CClock::now().toString(QStringLiteral("MMddHHmm-")) + QFileInfo(path).fileName();
    QWebClient client(CWebInfoUtil::makerUrl(DlgSendFileForHelp::kUploadPath), path, sendName,
                      QStringLiteral("file"));
    client.addQueryItem(QStringLiteral("email"), dlg.email());
    client.addQueryItem(QStringLiteral("msg"),
                        QStringLiteral("%1\n%2").arg(TabWndApp::s_appTitle + QStringLiteral(" special"), dlg.message()));
    client.addQueryItem(QStringLiteral("path"), path);
    QString reply;
    bool sent = false;
    {
        MyWaitCursor wait;
        sent = client.post(reply, nullptr);
    }
    if (sent)
        TabWndApp::gAppInformation(QStringLiteral("file is sent successfully, we will contact you at ") + dlg.email(),
                                   this);
    else
        TabWndApp::gAppInformation(QStringLiteral("file is NOT sent, please contact us for solution."), this);
}

void MainWindow::actionAbout()
{
    const QString stamp = QStringLiteral("20250327");
    const QString date = stamp.left(4) + QLatin1Char('-') + stamp.mid(4, 2) + QLatin1Char('-') + stamp.mid(6);
    DlgMsgWithLink::showMessage(this, QStringLiteral("About ") + QStringLiteral("Corvella 2024 for NetFile (Zarudaz)"),
                                QStringLiteral("This software is released on %1.\n").arg(date), QString(), QString());
}

void MainWindow::on_actionFind_Industry_Code_triggered()
{
    DlgMsgWithLink::showMessage(this, QStringLiteral("Find Industry Code"),
                                QStringLiteral("Industry code is a 6-digit code."),
                                QStringLiteral("Find a industry code from the following web link:"),
                                QStringLiteral("https://www.statcan.gc.ca/en/subjects/standard/naics/2022/v1/index"));
}

void MainWindow::on_actionDirect_deposit_form_triggered()
{
    DlgMsgWithLink::showMessage(
        this, QStringLiteral("Direct Deposit Form"), QStringLiteral("Canada direct deposit enrolment form"),
        QStringLiteral("Please print a direct deposit from the following web link:"),
        QStringLiteral("https://www.canada.ca/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html"));
}

void MainWindow::on_actionUpdate_Corvella_triggered()
{
    const bool netfile = (TabWndApp::s_appPurpose & 2) != 0;
    const QString edition = netfile ? QStringLiteral("Corvella 2024 for NetFile") : QStringLiteral("Corvella 2024 for EFile");
    DlgMsgWithLink::showMessage(
        this, QStringLiteral("Update ") + edition,
        QStringLiteral("To update, install the new version again; your existing return files are kept."),
        QStringLiteral("You can download %1 from the following link").arg(edition),
        makerLink(netfile ? "/download/netfile2024.html" : "/download/efile2024.html"));
}
