/*
 * Turns a saved return into a PDF through the Java print engine and offers to send the result. run
 * validates, asks for the options and works out what to print; createPDF then does the job and can
 * also be called directly. The engine works from the file on disk, not from the document in
 * memory, so createPDF saves, recalculates and saves again before starting it. Each step that
 * fails shows its message and ends the print, so later steps can rely on the earlier ones.
 * Settings are read anew from the application's record each time.
 */
#include "ReturnPrintCommand.h"

#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DlgPrintOption_Info.h"
#include "DlgQuillonAfterPrint.h"
#include "FileUtil.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "MyWaitCursor.h"
#include "PrintDescription.h"
#include "TabWndApp.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
CT1AppConfig *config()
{
    return AppServices::config();
}
}

// Without a settings record the engine gets a default Settings object, so values from an earlier
// call do not linger.
void ReturnPrintCommand::applySettings(JavaVMEnv &env)
{
    JavaVMEnv::Settings s;
    if (const CT1AppConfig *c = config()) {
        s.JAVACLASSPATH = c->JAVACLASSPATH;
        s.PDFPATH = c->PDFPATH;
        s.XMLPATH = c->XMLPATH;
        s.JVMPATH = c->JVMPATH;
        s.RetPdfPath = c->RetPdfPath;
        s.PrintHeader = c->PrintHeader;
    }
    env.setSettings(s);
}

// The two known codes get an explanation, any other a general text, and the code is appended to
// each: 5 ends in "error code is 5."
QString ReturnPrintCommand::jobErrorText(int code)
{
    QString what;
    if (code == -117)
        what = QStringLiteral("The output PDF file is now opened by another application, e.g. Acrobat Reader. Please "
                              "close the PDF file and try generate PDF file again.\nor anti-virus software blocks pdf "
                              "file generation.");
    else if (code == -116)
        what = QStringLiteral("Corvella cannot generate .pdf file, check if output folder pathname contains "
                              "non-English characters.");
    else
        what = QStringLiteral("Print error happend");
    return QStringLiteral("%1, error code is %2.").arg(what).arg(code);
}

void ReturnPrintCommand::run(Form_Return &window)
{
    const CT1AppConfig *c = config();
    const bool testMode = c && c->MODEDEBUG;
    // Validation errors do not forbid printing; they only bring up the question, and without
    // errors it is skipped.
    if (window.ValidateTaxReturn(AppServices::s_appPurpose, false, true) > 0
        && !TabWndApp::gAppQuestion(
            QStringLiteral("Do you still want to generate the printable file? Click 'Yes' button to continue print.")))
        return;

    DlgPrintOption_Info dlg(testMode, &window);
    if (dlg.exec() != QDialog::Accepted)
        return;

    // This option prints category 1 with no form selection and no flags, and skips the
    // client-letter step below.
    if (DlgPrintOption_Info::m_iPrintOption == 1) {
        createPDF(window, 1, 0, 0, 0, 0, nullptr);
        return;
    }

    // The customised client-letter template is checked once a run, whatever
    // the outcome.
    CT1AppConfig *settings = config();
    if (settings && settings->CustomizedClientLetter && !settings->ClientLetterFetched) {
        if (window.fetchCustomizedClientLetter(settings->PDFPATH, settings->XMLPATH) == 100)
            TabWndApp::gAppInformation(QStringLiteral("Customized client letter is deployed!"), &window);
        settings->ClientLetterFetched = true;
    }

    const int flags = DlgPrintOption_Info::printFlags();
    // All three stay 0 when the current-form option is off or the window has no folder view.
    int kind = 0, type = 0, id = 0;
    if (DlgPrintOption_Info::m_iPrintCurForm && window.folderView()) {
        // The form id is kept only for kind 0; for any other kind it is cleared while the type
        // stays.
        window.folderView()->getSelectedData(kind, type, id);
        if (kind != 0)
            id = 0;
    }
    // testMode is true only when c is set, so c needs no check here. The placeholders are filled
    // by number, not by position: type 5, id 2 and kind 0 read "print category - 0 formtype 5
    // formid 2".
    if (testMode && c->EnableGenPrint)
        TabWndApp::gAppInformation(
            QStringLiteral("print category - %3 formtype %1 formid %2").arg(type).arg(id).arg(kind));
    CString path;
    createPDF(window, 0, kind, type, id, flags, &path);
}

void ReturnPrintCommand::createPDF(Form_Return &window, int category, int itemKind, int formType, int formId,
                                   int flags, CString *pdfPathOut)
{
    JavaVMEnv &env = JavaVMEnv::getInstance();
    // The engine is set up before the document is looked at, so a broken Java environment is
    // reported without any file being written.
    int rc = 0;
    {
        MyWaitCursor wait;
        applySettings(env);
        rc = env.Init();
    }
    if (rc != 0) {
        TabWndApp::gAppInformation(QStringLiteral("Print environment error, error code is %1.").arg(rc));
        return;
    }
    CFamilyTaxData *doc = window.document();
    if (!doc || !window.hasFileToSave()) {
        TabWndApp::gAppInformation(QStringLiteral(
            "Please save tax return to a tax return file first by menu Start | Save or Start | Save As."));
        return;
    }

    // The engine reads the file as saved: a save that fails ends the print,
    // so no PDF is made from an older file.
    CString saved;
    if (window.saveReturnFile(saved, true) != 0) {
        TabWndApp::gAppInformation(window.lastSaveError(), &window);
        return;
    }
    // Taken before the recalculation and kept for the delivery at the very end.
    CString firstName;
    doc->getFedStringClaimed(11, firstName);
    doc->Calculate(ENUMTYPE_FROM(-1), nullptr);
    // The first save put the entries on disk and yielded the path; this second one adds the
    // recalculated figures, which the engine would otherwise not see.
    if (window.saveReturnFile(false) != 0) {
        TabWndApp::gAppInformation(window.lastSaveError(), &window);
        return;
    }
    window.refreshCurTabDataFromDoc();

    const CT1AppConfig *c = config();
    QString folder = c ? QString(c->RetPdfPath) : QString();
    // With this setting the PDF goes beside the return: for /tax/a.r24 the folder is /tax.
    // Otherwise RetPdfPath is used, which is empty without settings.
    if (c && c->PdfPathSameAsRet)
        folder = QFileInfo(saved).absolutePath();
    if (!makeFolderExists(folder)) {
        CMessageHook::information(
            nullptr, QStringLiteral("Corvella 2020"),
            QStringLiteral("Corvella cannot open or create the file folder for printable tax form (.pdf) file."));
        return;
    }

    QString returnPath;
    window.getFilepath(returnPath);
    QString error;
    if (!PrintDescription::write(*doc, returnPath, &error)) {
        TabWndApp::gAppInformation(
            QStringLiteral("The print data of the return could not be written: %1").arg(error), &window);
        return;
    }
    CString pdfPath;
    {
        MyWaitCursor wait;
        CString path = returnPath;
        // The UTF-8 buffer for the folder is a temporary that lasts only until doJob returns. The
        // form id counts for category 0 alone; any other category sends 0.
        rc = env.doJob(path, doc->getCurIndv() != CFamilyTaxData::kTaxpayer, category, itemKind,
                       category == 0 ? formId : 0, flags, folder.toUtf8().constData(), pdfPath);
    }
    // The description file serves this one job, so it is removed before the result is checked, on
    // success and failure alike.
    QFile::remove(PrintDescription::pathFor(returnPath));
    if (rc != 0) {
        TabWndApp::gAppInformation(jobErrorText(rc), &window);
        return;
    }
    // A result of 0 is not enough: the file must also exist and hold at least one byte.
    const QFileInfo pdf(pdfPath);
    if (pdfPath.isEmpty() || !pdf.isFile() || pdf.size() < 1) {
        TabWndApp::gAppInformation(QStringLiteral(
            "PDF file is created with zero content, usually it means anti-virus software blocks file generation."));
        return;
    }
    // Written only once the PDF has been confirmed; after any earlier return the caller's string
    // is unchanged.
    if (pdfPathOut)
        *pdfPathOut = QDir::toNativeSeparators(pdfPath);

    // A link the viewer opens, whatever characters the path holds.
    const QString link = QUrl::fromLocalFile(QDir::fromNativeSeparators(pdfPath)).toString();
    CString email;
    doc->getFedStringClaimed(15, email);
    // Field 16 is the second choice, read only when field 15 is empty. The address just prefills
    // the dialog; delivery uses the one the dialog returns.
    if (email.isEmpty())
        doc->getFedStringClaimed(16, email);
    DlgQuillonAfterPrint dlg(1, link, email, &window);
    dlg.setWindowTitle(QStringLiteral("Generate Printable Return File"));
    qInfo().noquote() << "jenv pdf: " << formType;
    if (dlg.exec() != QDialog::Accepted)
        return;
    CString sin;
    doc->getFedStringClaimed(1, sin);
    window._SubmitDocDelivery(ENUMTYPE_FORM(formType), dlg.receiverEmail(), sin, firstName, pdfPath);
}
