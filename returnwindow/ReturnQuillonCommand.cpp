/*
 * Links a return window to the Quillon service: it checks the account, logs in, sends PDFs, reads
 * signature states and fetches the client-letter template. Requests go through short-lived
 * QuillonClient objects built from the current settings, so a change in the preferences counts at
 * the next call. The signature and template requests first need a token from login, while the
 * delivery only checks that the account is filled in. The wait cursor is confined to inner blocks
 * where a message box follows.
 */
#include "ReturnQuillonCommand.h"

#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "CYesNoContinueDlg.h"
#include "FormTables.h"
#include "Form_Return.h"
#include "MyWaitCursor.h"
#include "QuillonClient.h"
#include "TabWndApp.h"
#include "TaxDataItems.h"

#include <QDebug>

namespace {
// Without a settings record this gives default Settings rather than failing, and ready() on the
// client decides whether they suffice.
QuillonClient::Settings settings()
{
    const CT1AppConfig *c = AppServices::config();
    return c ? QuillonClient::settingsFrom(*c) : QuillonClient::Settings();
}
} // namespace

bool ReturnQuillonCommand::ready(QWidget *parent)
{
    if (QuillonClient(settings()).ready())
        return true;
    TabWndApp::gAppInformation(QStringLiteral("Please enter the email and password of your Quillon account in "
                                              "Preferences first."),
                               parent);
    return false;
}

int ReturnQuillonCommand::login(QString &token)
{
    QuillonClient client(settings());
    if (!client.ready()) {
        // Called for its message alone; 112 then tells the caller that no log-in was tried.
        ready(nullptr);
        return 112;
    }
    int rc = 0;
    {
        MyWaitCursor wait;
        rc = client.login(token);
    }
    if (rc != 0)
        TabWndApp::gAppInformation(QStringLiteral("Log-in to Quillon failed. Please check the account email and "
                                                  "password in Preferences."));
    return rc;
}

void ReturnQuillonCommand::submitDocDelivery(Form_Return &window, ENUMTYPE_FORM type, const QString &receiverEmail,
                                             const CString &sin, const CString &firstName, const CString &pdfPath)
{
    if (!ready(&window))
        return;
    // A number ending in 6789 gives 6789. A string shorter than four characters is taken whole.
    const QString password = sin.right(4);
    // Nothing is sent unless the user agrees. The two-argument arg fills both places in one pass,
    // so a percent sign and digit inside the address cannot be taken for a placeholder.
    if (!CYesNoContinueDlg::warnYesNoMsg(
            &window, QStringLiteral("Send the document for E-Delivery through https://%1").arg(settings().server),
            QStringLiteral("An E-Delivery link email will be sent to %1. Client can download file using %2 (last 4 "
                           "digits of the S.I.N.) as password.")
                .arg(receiverEmail, password)))
        return;
    QString message;
    {
        MyWaitCursor wait;
        message = QuillonClient(settings()).submitDocDelivery(int(type), receiverEmail, sin, firstName, pdfPath);
    }
    TabWndApp::gAppInformation(message);
}

void ReturnQuillonCommand::getFormTime(Form_Return &window, ENUMTYPE_FORM type)
{
    if (!ready(&window))
        return;
    // Other form types end silently, without a message.
    if (int(type) != 96 && int(type) != 53)
        return;
    CFamilyTaxData *doc = window.document();
    CTaxData_Form *form = doc ? doc->GetFormData(type, false) : nullptr;
    // Blanks do not count; what is left goes into the request's path.
    QString id = form ? form->value("esignRequestId").toString() : QString();
    id.remove(QLatin1Char(' '));
    if (id.isEmpty()) {
        TabWndApp::gAppInformation(QStringLiteral("E-Signature request has not been initiated!"), &window);
        return;
    }
    // Checked before the log-in, so a malformed ID costs no request and never becomes part of one.
    if (!QuillonClient::isRequestId(id)) {
        TabWndApp::gAppInformation(QStringLiteral("The E-Signature request ID stored in the return is not valid."),
                                   &window);
        return;
    }
    QString token;
    if (login(token) != 0)
        return;
    QuillonClient::SignatureStatus status;
    {
        MyWaitCursor wait;
        status = QuillonClient(settings()).signatureStatus(token, id);
    }
    // Only a time that was read is kept; the T183 alone stores it.
    if (status.completed && status.signedAt.isValid() && int(type) == 96) {
        // form cannot be null here: without a form the ID would have been empty and the method
        // would have returned above. The page is refreshed afterwards so that it shows the stored
        // date and time.
        form->setValue("signDate", status.signedAt.date());
        form->setValue("signTime", status.signedAt.time().toString(QStringLiteral("HH:mm:ss")));
        form->setValue("esignIndicator", 1);
        window.refreshCurTabDataFromDoc();
    }
    TabWndApp::gAppInformation(status.message, &window);
}

// A failed log-in hands its code straight back, before any template request. The caller tells
// success by 100, not by 0.
int ReturnQuillonCommand::fetchCustomizedClientLetter(const QString &pdfFolder, const QString &xmlFolder,
                                                      CSqliteDBManager *db)
{
    qInfo().noquote() << "fetchCustomizedClientLetter";
    QString token;
    const int rc = login(token);
    if (rc != 0) {
        qInfo().noquote() << "cannot get quillon token:" << rc;
        return rc;
    }
    CT1AppConfig *c = AppServices::config();
    QuillonClient client(settings());
    int offered = 0;
    // Sends the version already deployed, or 0 without settings; offered receives the one the
    // service has.
    const int result = client.fetchClientLetter(token, pdfFolder, xmlFolder, c ? c->CustomizedClientLetter_Ver : 0,
                                                offered);
    if (result == 100) {
        // Recorded only after a deployment, so a failed attempt leaves the old version number and
        // the next call asks with it again.
        if (c)
            c->CustomizedClientLetter_Ver = offered;
        if (db)
            db->saveParameter("CustomizedClientLetter_Ver", offered);
    } else if (result != 0) {
        qWarning().noquote() << "client letter template not deployed:" << result << client.lastError();
    }
    return result;
}

void ReturnQuillonCommand::submitForm(Form_Return &window, ENUMTYPE_FORM type)
{
    CFamilyTaxData *doc = window.document();
    STRUCT_FORMDATA_ITEM_2004 *item = doc ? doc->GetFormDataItem(type, false) : nullptr;
    // The item supplies the id that picks out this one form for printing, so a form that is absent
    // ends here with a message. An unknown type has no name and shows empty brackets.
    if (!item) {
        const char *name = getFormName(int(type));
        TabWndApp::gAppInformation(
            QStringLiteral("Form[%1] is not in the tax return.").arg(QString::fromLatin1(name ? name : "")));
        return;
    }
    CString path;
    window.CreatePDF(0, 0, int(type), item->id, 0, &path);
}
