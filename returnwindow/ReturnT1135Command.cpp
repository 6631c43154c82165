/*
 * Files form T1135 electronically and validates it. run goes from the visible page to the
 * document, checks certification, presence and validity, builds the XML statement and gives it to
 * a modal filing dialog. During that dialog the outcome of a filing can come back through a
 * callback to the window, and sendFilingRecord reports it to the Quillon service if the settings
 * ask for that. Validation and reporting take their data from the window's document, so page edits
 * must have been stored there first.
 */
#include "ReturnT1135Command.h"

#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CFormFilingDlg.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CT1135Statement.h"
#include "CValidateRecords.h"
#include "CWebInfoUtil.h"
#include "CertificationFlags.h"
#include "DlgMsgWithLink.h"
#include "DlgValidationMsgs.h"
#include "FamilyValidator.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "QuillonClient.h"
#include "TabWndApp.h"

QString ReturnT1135Command::preCertifiedLink()
{
    return CWebInfoUtil::makerUrl("/faq/index.php?action=artikel&cat=6&id=16&artlang=en");
}

QString ReturnT1135Command::noT1135Text()
{
    return QStringLiteral("Please add form T1135 into tax return first!");
}

QString ReturnT1135Command::noAccountText()
{
    return QStringLiteral("Please enter the e-mail and password of your Quillon account in the preferences "
                          "to send the filing report.");
}

// Returns 110 without certification, 111 when there is no document, form or statement, and 118
// when validation finds errors. 0 means that the filing dialog was shown and closed, not that the
// filing was accepted.
int ReturnT1135Command::run(Form_Return &window)
{
    // What the visible page holds belongs to the return before the pages
    // are refreshed from it (and is what gets filed).
    window.saveCurFormDataToDoc();
    if (!CertificationFlags::s_bT1135NetfileCert) {
        DlgMsgWithLink::showMessage(&window, QStringLiteral("Corvella pre-certified version"),
                                    QStringLiteral("This feature is under CRA certification. You will need to update "
                                                   "software to a certified version later. read FAQ website for "
                                                   "details."),
                                    QStringLiteral("Please refer the following URL:"), preCertifiedLink());
        return 110;
    }
    CFamilyTaxData *family = window.document();
    if (!family)
        return 111;
    window.refreshCurTabDataFromDoc();
    // The form must be present before it is validated, because validation of a return without it
    // could not tell the user to add it.
    if (!family->HasForm(FORM_T1135)) {
        TabWndApp::gAppInformation(noT1135Text(), &window);
        return 111;
    }
    if (window.ValidateTaxForm(AppServices::s_appPurpose, FORM_T1135, false, false) > 0)
        return 118;

    CString sin, first, last;
    family->getFedStringClaimed(1, sin);
    family->getFedStringClaimed(11, first);
    family->getFedStringClaimed(12, last);
    const CString name = first + QStringLiteral(" ") + last;

    CString statement;
    const CT1AppConfig *config = AppServices::config();
    IndividualTaxData *person = family->getCurIndvTaxData();
    // A missing current person is treated like a missing form, so both cases end in the same error
    // message below. The cast gives both branches of the conditional the type int.
    const int rc = person ? CT1135Statement::getT1135XMLContent(*person, statement,
                                                                config ? config->NetfileSoftwareCode : CString())
                          : int(CT1135Statement::ERR_NO_T1135);
    if (rc != 0) {
        TabWndApp::gAppInformation(
            QStringLiteral("%1 message creation failed, error code=[%2].").arg(QStringLiteral("T1135 Filing")).arg(rc),
            &window);
        return 111;
    }

    CFormFilingDlg dlg(CString(), CString(), FORM_T1135, statement, family, &window);
    // The lambda holds window by reference. That works because the dialog is a local run modally
    // and is gone before this method returns to the owner of the window.
    dlg.setRecordSender([&window](int type, bool accepted, const QString &confirmation, const QString &message) {
        return window.sendFilingRecord(type, accepted, confirmation, message);
    });
    dlg.SetStringInfo(name, sin);
    dlg.exec();
    // Refreshed again because the dialog was given the family and may have changed it.
    window.refreshCurTabDataFromDoc();
    return 0;
}

// Returns the number of errors. 0 also comes back without a document or for any type but T1135, so
// it does not prove that something was checked.
int ReturnT1135Command::validateTaxForm(Form_Return &window, unsigned char purpose, ENUMTYPE_FORM type,
                                        bool announcePass, bool askFirst)
{
    CFamilyTaxData *family = window.document();
    if (!family || int(type) != int(FORM_T1135))
        return 0;
    // The records are freed when this goes, on every path.
    CValidateRecords records;
    const int count = FamilyValidator(*family).ValidateT1135(purpose, records.list());
    if (count > 0) {
        // Declining to view the list still returns the count, so the caller sees the form as
        // invalid either way.
        if (askFirst
            && !TabWndApp::gAppQuestion(
                QStringLiteral("Form contains validation errors. Do you want to view the validation errors?"), &window))
            return count;
        // The dialog is given the list owned by records, which was declared earlier and so
        // outlives it.
        DlgValidationMsgs dlg(&window);
        dlg.loadValErrors(QStringLiteral("T1135"), records.list(), false, QString(), ValidateRecordList());
        CMessageHook::custom(dlg.windowTitle(), QStringLiteral("T1135"), 1, [&dlg] { return dlg.exec(); });
        return count;
    }
    if (announcePass)
        TabWndApp::gAppInformation(QStringLiteral("Form passes validation check, there are no errors found."),
                                   &window);
    return 0;
}

// Gives 0 when reporting is switched off or there are no settings, -1 when the account is
// incomplete, and otherwise the client's own result. The switch is tested first, so a user who
// does not report is never asked for an account.
int ReturnT1135Command::sendFilingRecord(Form_Return &window, int formType, bool accepted,
                                         const QString &confirmation, const QString &message)
{
    const CT1AppConfig *config = AppServices::config();
    if (!config || !config->FilingReport)
        return 0;
    QuillonClient client(QuillonClient::settingsFrom(*config));
    if (!client.ready()) {
        TabWndApp::gAppInformation(noAccountText(), nullptr);
        return -1;
    }
    MyWaitCursor wait;
    // These stay empty when the window has no document; the record is sent even then.
    CString sin, fullName, phone;
    if (CFamilyTaxData *family = window.document()) {
        family->getFedStringClaimed(1, sin);
        family->getFedStringClaimed(17, fullName);
        family->getFedStringClaimed(19, phone);
    }
    return client.sendFilingRecord(formType, accepted, confirmation, message, sin, fullName, phone);
}
