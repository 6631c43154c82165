/*
 * Carries out the commands that bring a return into the program, write it out or close it. New,
 * open, import and couple each ask the host for room, build a CFamilyTaxData from a wizard or from
 * files, and hand it to presentAReturn; a family that fails before that point is discarded here.
 * openReturnFile and importReturnFile do not ask for room themselves, so a direct caller must do
 * it. Saving takes the host's current window, moves its visible page into the document, settles
 * the file name, then calculates and writes. The folders last used are shared by all instances
 * through file-level strings and the application object.
 */
#include "ReturnFileCommands.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DataNewReturnBasic.h"
#include "DlgCoupleReturn_tab1.h"
#include "DlgImportOption_Info.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "MyWaitCursor.h"
#include "NewReturnBasic_FormOption.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnBasic_tab1.h"
#include "ReturnWindowHost.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <memory>

namespace {

// Fallback copies for a run without a TabWndApp; while one exists, the getters read its fields and
// not these.
QString s_lastOpenPath;
QString s_lastImportPath;

CT1AppConfig *config()
{
    return AppServices::config();
}

// An empty string stands for missing settings, so callers can build paths without a null check.
QString retPath()
{
    const CT1AppConfig *c = config();
    return c ? QString(c->RetPath) : QString();
}

void rememberOpenPath(const QString &folder)
{
    s_lastOpenPath = folder;
    if (TabWndApp *app = TabWndApp::getMainApp())
        app->LastOpenPath = folder;
}

void rememberImportPath(const QString &folder)
{
    s_lastImportPath = folder;
    if (TabWndApp *app = TabWndApp::getMainApp())
        app->LastImportPath = folder;
}

// Accepts null, so a failed read can be passed on whatever it returned. FreeData runs while the
// object still exists, then the object itself goes.
void discard(CFamilyTaxData *family)
{
    if (family) {
        family->FreeData();
        delete family;
    }
}

} // namespace

ReturnFileCommands::ReturnFileCommands(ReturnWindowHost *host) : m_pHost(host) {}

// The application's value wins even when it is empty; the file-level string counts only when there
// is no application object.
QString ReturnFileCommands::lastOpenPath()
{
    if (TabWndApp *app = TabWndApp::getMainApp())
        return app->LastOpenPath;
    return s_lastOpenPath;
}

QString ReturnFileCommands::lastImportPath()
{
    if (TabWndApp *app = TabWndApp::getMainApp())
        return app->LastImportPath;
    return s_lastImportPath;
}

QWidget *ReturnFileCommands::parentWidget() const
{
    return m_pHost ? m_pHost->hostWidget() : nullptr;
}

void ReturnFileCommands::info(const QString &text) const
{
    CMessageHook::information(parentWidget(), QStringLiteral("Corvella"), text);
}

// out is written only on success, so a cancelled or empty choice leaves the caller's string as it
// was. The hook is given the lambda that runs the real dialog, and chosen holds the start folder
// until a pick replaces it.
bool ReturnFileCommands::chooseOpenName(const QString &title, const QString &start, const QString &filter,
                                        QString &out)
{
    QString chosen = start;
    QWidget *parent = parentWidget();
    const bool ok = CMessageHook::customInput(title, filter, chosen, [&](QString &path) {
        path = QFileDialog::getOpenFileName(parent, title, start, filter);
        return !path.isEmpty();
    });
    if (!ok || chosen.isEmpty())
        return false;
    out = chosen;
    return true;
}

void ReturnFileCommands::actionNewReturn()
{
    if (!m_pHost->canOpenMoreReturn())
        return;
    // Declared before the wizard because the pages are given its address: locals are destroyed in
    // reverse order, so the wizard goes first.
    DataNewReturnBasic data;
    data.fld_dob = QDate(1980, 1, 1);
    // The spouse's date of birth is proposed only by the spouse page when it
    // is shown; a page never shown writes no date the user did not see.
    WizardBase wizard(parentWidget(), QStringLiteral("Create a new tax return"));
    wizard.setObjectName(QStringLiteral("NewReturnWizard"));
    wizard.addPage(new NewReturnBasic_tab1(&data, &wizard));
    wizard.addPage(new NewReturnBasic_Spouse(&data, &wizard));
    wizard.addPage(new NewReturnBasic_FormOption(&data, &wizard));
    wizard.initUI(700, 470);
    // Any result but 1, accepted, leaves before a family is allocated, so a cancelled wizard has
    // nothing to free.
    if (wizard.exec() != 1)
        return;
    MyWaitCursor wait;
    auto *family = new CFamilyTaxData(MODE_NEW_RETURN);
    family->NewData(&data);
    family->Calculate(FROM_NONE, nullptr);
    m_pHost->presentAReturn(nullptr, family);
}

void ReturnFileCommands::actionOpenReturn()
{
    if (!m_pHost->canOpenMoreReturn())
        return;
    const QString start = !lastOpenPath().isEmpty() ? lastOpenPath() : retPath();
    QString path;
    if (!chooseOpenName(QObject::tr("Open Return File"), start,
                        QStringLiteral("*.r24 Return files (*.r24);;All files (*.*)"), path))
        return;
    openReturnFile(path);
}

// The read has four outcomes. An exception still shows what was recovered; 119 and any other
// non-zero result discard the family, each with its own message; 0 goes on to the year check, the
// calculation and the window.
void ReturnFileCommands::openReturnFile(QString &path)
{
    // The same file in the other window: show that one, never a second copy.
    if (Form_Return *open = m_pHost->findReturnByPath(path)) {
        m_pHost->bringToFront(open);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        info(QStringLiteral("Open return file failed!"));
        return;
    }
    auto *family = new CFamilyTaxData(MODE_FROM_FILE);
    int result = 0;
    // Set by the catch below and acted on after the block, so that the stream and the wait cursor
    // are gone before the file is closed and a message box opens.
    bool broken = false;
    {
        MyWaitCursor wait;
        MyDataStream ar(&file, false);
        try {
            result = family->serialize(AppServices::s_appPurpose, ar);
        } catch (...) {
            broken = true;
        }
    }
    file.close();
    QFileInfo fi(path);
    if (broken) {
        // The recovered part is shown without a calculation. Marking the window as needing a new
        // name makes doSaveReturn ask for one, so a plain save does not go straight over the
        // damaged file.
        Form_Return *w = m_pHost->presentAReturn(fi.isFile() ? &fi : nullptr, family);
        if (w)
            w->setNeedsNewName(true);
        m_pHost->statusMessage(QStringLiteral("File open failed"));
        info(QStringLiteral("There are some problem in reading return file, some info may be lost.\n"
                            "This is the most recovered!"));
        return;
    }
    if (result == 119) {
        discard(family);
        info(QStringLiteral("The return file is not meant for this version of software!"));
        return;
    }
    if (result != 0) {
        discard(family);
        info(QStringLiteral("Open return file failed!"));
        return;
    }
    // Starts at 0 so that a family without a current person also gets the warning. A different
    // year, say 2023, only warns; the return is opened all the same.
    int year = 0;
    if (IndividualTaxData *p = family->getCurIndvTaxData())
        p->getFedAmountClaimed(995, year);
    if (year != 2024)
        info(QStringLiteral("This return file is from a different tax year!"));
    {
        MyWaitCursor wait;
        // Remembered only after a good read, so a file that failed does not move the chooser's
        // starting folder. canonicalPath gives the folder without the file name.
        rememberOpenPath(fi.canonicalPath());
        family->Calculate(FROM_NONE, nullptr);
        m_pHost->presentAReturn(&fi, family);
    }
    m_pHost->statusMessage(QStringLiteral("File read successfully"));
}

void ReturnFileCommands::importPriorYearReturn()
{
    if (!m_pHost->canOpenMoreReturn())
        return;
    QString start = lastImportPath();
    if (start.isEmpty()) {
        QString prior = retPath();
        // Replaces every 2024 in the path: a folder Returns2024 becomes Returns2023, which is used
        // if it exists. A path without 2024 stays the same, so the chooser starts in the normal
        // return folder.
        prior.replace(QStringLiteral("2024"), QStringLiteral("2023"));
        start = QDir(prior).exists() ? prior : retPath();
    }
    QString path;
    if (!chooseOpenName(QObject::tr("Import Return File"), start,
                        QStringLiteral("*.r23 Return files (*.r23);;All files (*.*)"), path))
        return;
    importReturnFile(path);
}

void ReturnFileCommands::importReturnFile(QString &path)
{
    int error = 0;
    CFamilyTaxData *family = CFamilyTaxData::serializeFromFile(path, error);
    // Both signs are checked because a family may come back together with an error; discard copes
    // with either case.
    if (!family || error != 0) {
        discard(family);
        info(QStringLiteral("Import prior year's return file failed, error = %1.").arg(error));
        return;
    }
    rememberImportPath(QFileInfo(path).canonicalPath());
    STRUCT_IMPORT_LASTYEAR_PARAM param;
    // Set before the dialog gets the address of param, so it is the value the dialog starts from.
    // The same param then steers the conversion.
    param.KeepNotes = true;
    DlgImportOption_Info dlg(&param, parentWidget());
    if (!dlg.exec()) {
        discard(family);
        return;
    }
    MyWaitCursor wait;
    // The conversion comes before the calculation, so the results are worked out from the
    // converted data.
    family->Build2003DataTo2004(&param);
    family->Calculate(FROM_NONE, nullptr);
    // No file info goes along, unlike in openReturnFile: the prior year's file is a source, not
    // the file this return is to be saved in.
    m_pHost->presentAReturn(nullptr, family);
}

void ReturnFileCommands::coupleReturns()
{
    if (!m_pHost->canOpenMoreReturn())
        return;
    WizardBase wizard(parentWidget(), QStringLiteral("Couple Two Returns Together"));
    wizard.setObjectName(QStringLiteral("CoupleWizard"));
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setOption(QWizard::NoBackButtonOnStartPage, true);
    auto *page = new DlgCoupleReturn_tab1(TabWndApp::getMainApp(), &wizard);
    wizard.addPage(page);
    wizard.initUI(700, 370);
    if (wizard.exec() != 1)
        return;
    // Held by pointer so that the failure branches can end the busy cursor before their message
    // box, while on success it lasts until the window is presented.
    std::unique_ptr<MyWaitCursor> wait(new MyWaitCursor);
    int error = 0;
    CFamilyTaxData *first = CFamilyTaxData::serializeFromFile(page->firstPath(), error);
    if (!first || error != 0) {
        discard(first);
        wait.reset();
        info(QStringLiteral("First return file cannot be read properly, Couple return failed."));
        return;
    }
    CFamilyTaxData *second = CFamilyTaxData::serializeFromFile(page->secondPath(), error);
    if (!second || error != 0) {
        // The first family was read successfully by now, so this branch has two objects to
        // release, not one.
        discard(first);
        discard(second);
        wait.reset();
        info(QStringLiteral("Second return file cannot be read properly, Couple return failed."));
        return;
    }
    first->CoupleTaxReturn(second);
    // Only first lives on. CoupleTaxReturn has to have taken over whatever it needs from second,
    // because second is freed here.
    discard(second);
    first->Calculate(FROM_NONE, nullptr);
    m_pHost->presentAReturn(nullptr, first);
}

void ReturnFileCommands::actionSaveReturn()
{
    if (Form_Return *w = m_pHost->currentReturn()) {
        // doSaveReturn does not collect the visible page, so it is copied into the document first;
        // otherwise the latest edits could be missing from the file.
        w->saveCurFormDataToDoc();
        doSaveReturn(w, false);
    }
}

void ReturnFileCommands::saveReturnAs()
{
    if (Form_Return *w = m_pHost->currentReturn()) {
        w->saveCurFormDataToDoc();
        doSaveReturn(w, true);
    }
}

int ReturnFileCommands::doSaveReturn(Form_Return *window, bool saveAs)
{
    if (!window)
        return 0;
    // A name is asked for in three cases: save as, a window without a file, and a window marked
    // after a broken read. Cancelling the chooser leaves before the path is changed or anything is
    // written.
    if (saveAs || !window->hasFileToSave() || window->needsNewName()) {
        QString name;
        if (!chooseFileSaveName(window->document(), name))
            return 0;
        QFileInfo fi(name);
        window->setFilepath(&fi);
    }
    int result = 0;
    {
        MyWaitCursor wait;
        // Calculated before writing so that the stored figures match the entries just copied from
        // the page.
        window->document()->Calculate(FROM_NONE, nullptr);
        result = window->saveReturnFile(true);
    }
    if (result == 0) {
        m_pHost->statusMessage(QStringLiteral("File saved"));
    } else {
        // Nothing was committed: the window keeps its changes and the old file stays.
        m_pHost->statusMessage(QStringLiteral("File not saved"));
        info(window->lastSaveError());
    }
    // Runs after a failure too, since the path may have been replaced above.
    m_pHost->syncWndTitleAndStatus();
    return result;
}

bool ReturnFileCommands::chooseFileSaveName(CFamilyTaxData *family, QString &name)
{
    QString sep = QString(QDir::separator());
    if (TabWndApp *app = TabWndApp::getMainApp())
        sep = app->getSeparator();
    // The folder, separator, base name and suffix are simply joined: folder C:/Returns, separator
    // / and base name Smith propose C:/Returns/Smith.r24. Without a family the base name is empty.
    const QString proposed = retPath() + sep + (family ? family->GetReturnFileNameWithoutSuffix() : QString())
                           + QStringLiteral(".r24");
    const QString title = QObject::tr("Save Return File");
    const QString filter = QStringLiteral("Return file (*.r24)");
    QString chosen = proposed;
    QWidget *parent = parentWidget();
    const bool ok = CMessageHook::customInput(title, filter, chosen, [&](QString &path) {
        path = QFileDialog::getSaveFileName(parent, title, proposed, filter);
        return !path.isEmpty();
    });
    if (!ok || chosen.isEmpty())
        return false;
    name = chosen;
    return true;
}

void ReturnFileCommands::actionCloseReturn()
{
    Form_Return *w = m_pHost->currentReturn();
    if (!w)
        return;
    // The order matters: the page's edits must be in the document before onCloseReturn decides,
    // and a refusal there leaves the window with the host. The title is brought up to date only
    // once the window has been removed, and w is not touched after that.
    w->saveCurFormDataToDoc();
    CString path;
    if (!w->onCloseReturn(path))
        return;
    m_pHost->removeReturnWindow(w);
    m_pHost->syncWndTitleAndStatus();
}
