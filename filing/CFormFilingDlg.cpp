/*
 * Files one form with the CRA from a small confirmation dialog. The constructor picks the labels
 * by form type; accept() starts the parameter map and sends E-Auth and PAD to fileT1013orT185(),
 * other types to fileT1135(). Once the CRA answers, both paths set m_bAccepted, call the record
 * sender if there is one, update the status in the return and show the result, with a success log
 * entry on acceptance. SetStringInfo() has to run before submission, since the PAD parameters and
 * the log use the SIN and name it stores.
 */
#include "CFormFilingDlg.h"

#include "AppServices.h"
#include "CAppCore.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CNetfileKeyMap.h"
#include "CT1AppConfig.h"
#include "CWebInfoUtil.h"
#include "DateUtil.h"
#include "DlgFilingResult.h"
#include "DlgMsgWithLink.h"
#include "FormTables.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "StructT1013SoapResult.h"
#include "StructT1135SoapResult.h"
#include "TabWndApp.h"
#include "ui_CFormFilingDlg.h"

#include <QPushButton>
#include <QStringList>

// The statement is held by reference, so the caller's string must outlive the dialog, and a change
// to it before submission is what gets sent. The client settings are copied here, so a later
// change to the application's settings does not reach this dialog.
CFormFilingDlg::CFormFilingDlg(const CString &efilerNumber, const CString &efilerPassword, ENUMTYPE_FORM type,
                               CString &statement, CFamilyTaxData *family, QWidget *returnWindow)
    : QDialog(returnWindow),
      m_pReturnWindow(returnWindow),
      m_formType(type),
      m_strEfilerNumber(efilerNumber),
      m_strEfilerPassword(efilerPassword),
      m_pDoc(family),
      m_strStatement(statement),
      ui(new Ui_CFormFilingDlg),
      m_settings(CraFilingClient::Settings::current())
{
    const char *name = getFormName(int(type));
    // getFormName() may give null, which leaves the short name empty. T1135 and PAD overwrite it
    // below; E-Auth keeps the name found here for its titles and messages.
    m_strShortName = name ? CString(name) : CString();
    ui->setupUi(this);
    // Return closes the dialog without sending anything.
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    // Qt makes push buttons in a dialog auto-default, so a focused submit button would react to
    // Return. Both flags are cleared before Cancel becomes the default.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    cancel->setDefault(true);

    QString label;
    if (int(type) == int(FORM_T1135)) {
        label = QStringLiteral("Submit T1135");
        m_strShortName = "T1135";
    } else if (int(type) == kFormEAuth) {
        label = QStringLiteral("Submit E-Auth");
    } else if (int(type) == kFormPad) {
        label = QStringLiteral("Submit PAD");
        m_strShortName = "T183-PAD";
    } else {
        label = QStringLiteral("EFile Online");
    }
    ok->setText(label);
    setWindowTitle(label);
}

CFormFilingDlg::~CFormFilingDlg()
{
    delete ui;
}

void CFormFilingDlg::SetStringInfo(const CString &name, const CString &sin)
{
    m_strName = name;
    m_strSIN = sin;
    if (int(m_formType) == int(FORM_T1135))
        ui->lbl1->setText(QStringLiteral("File T1135 Online"));
    else if (int(m_formType) == kFormEAuth)
        ui->lbl1->setText(QStringLiteral("File E-Auth (T1013) Online"));
    else if (int(m_formType) == kFormPad)
        ui->lbl1->setText(QStringLiteral("File Pre-Authorized Debit Agreement (T185) Online"));
    // The label text carries markup for the bold part, so name and SIN are escaped; a "<" in a
    // name then shows as typed instead of starting a tag.
    ui->lbl2->setText(QStringLiteral("This filing is for <b>%1 (%2)</b>").arg(name.toHtmlEscaped(), sin.toHtmlEscaped()));
}

void CFormFilingDlg::SetLabel3(const CString &text)
{
    ui->lbl3->setText(text);
}

QString CFormFilingDlg::overviewAccepted(const QString &form, const QString &time)
{
    return QStringLiteral("%1 is submitted successfully. Time: %2").arg(form, time);
}

QString CFormFilingDlg::overviewRefused(const QString &name, const QString &codes, const QString &time)
{
    // One arg() for all three, so a "%1" in the name or the codes stays text.
    return QStringLiteral("%1 submission failed. \nThe error codes are [%2].\nTime: %3").arg(name, codes, time);
}

QString CFormFilingDlg::overviewRefusedForm(const QString &form, const QString &response, const QString &codes)
{
    return QStringLiteral("%1 submission failed. The error message is:\n%2\nThe error codes are [%3].")
        .arg(form, response, codes);
}

QString CFormFilingDlg::detailsAccepted(const QString &overview, const QString &confirmation, const QString &codes)
{
    QString details = overview + QStringLiteral("\nThe confirmation number is ") + confirmation;
    if (!codes.isEmpty())
        details += QStringLiteral("\nFiling services return these codes: ") + codes;
    return details;
}

QString CFormFilingDlg::requestFailedText(const QString &form, int rc)
{
    return QStringLiteral("%1 form submission failed. The error code is %2.").arg(form).arg(rc);
}

QString CFormFilingDlg::eauthErrorLink()
{
    return CWebInfoUtil::makerUrl("/faq/index.php?action=artikel&cat=6&id=35&artlang=en");
}

// The dialog closes as accepted whatever the filing returned, even after a failed request or
// declined terms. The result of exec() therefore says only that submission was tried; accepted()
// tells whether the CRA took the form.
void CFormFilingDlg::accept()
{
    FilingParamMap params;
    params["efilerid"] = m_strEfilerNumber;
    params["password"] = m_strEfilerPassword;
    if (int(m_formType) == kFormEAuth || int(m_formType) == kFormPad)
        fileT1013orT185(params);
    else
        fileT1135(params);
    QDialog::accept();
}

int CFormFilingDlg::fileT1013orT185(FilingParamMap &params)
{
    const bool isT1013 = int(m_formType) == kFormEAuth;
    if (isT1013) {
        params["taxyear"] = "2024";
    } else {
        const CT1AppConfig *config = AppServices::config();
        // The suffix "P" is added to the configured code, so "AB" would go out as "ABP"; with no
        // configuration only "P" is left.
        params["softwarecode"] = (config ? config->EfileSoftwareCode : CString()) + QStringLiteral("P");
        params["revdate"] = "2025-03-27";
        params["sin"] = m_strSIN;
    }

    StructT1013SoapResult result;
    int rc;
    {
        // The inner block destroys the wait cursor object before any message or result dialog
        // opens.
        MyWaitCursor wait;
        rc = CraFilingClient(m_settings).T1013orT183PadSOAP_request(isT1013, params, m_strStatement, &result);
    }
    const QString title = QStringLiteral("%1 Filing Result").arg(QString(m_strShortName));
    if (rc != 0) {
        // No answer from the CRA: nothing is recorded and no filing record goes out.
        DlgMsgWithLink::showMessage(this, QStringLiteral("Online Filing Failed"),
                                    requestFailedText(m_strShortName, rc), QString(), QString());
        return 0;
    }

    QStringList codes;
    for (const CString &code : result.m_codeList)
        codes << code;
    const QString codeText = codes.join(QLatin1Char(','));
    const QString now = GetCurTime(0);
    const QString &confirmation = result.m_strConfirmationNumber;
    // E-Auth needs exactly one received form as well as a confirmation number; PAD needs only the
    // number. A reply with a number but a count of 0 is thus a refusal for E-Auth and a success
    // for PAD.
    m_bAccepted = isT1013 ? result.m_iReceivedFormsCount == 1 && !confirmation.isEmpty() : !confirmation.isEmpty();
    // Runs for refusals too, and before the status in the return or the success log is touched.
    if (m_recordSender) {
        MyWaitCursor wait;
        m_recordSender(int(m_formType), m_bAccepted, confirmation, result.m_strResponse);
    }

    if (m_bAccepted) {
        if (m_pDoc)
            m_pDoc->updateFilingStatus(m_formType, 1, confirmation);
        const QString overview = overviewAccepted(m_strShortName, now);
        const QString details = detailsAccepted(overview, confirmation, codeText);
        const QString logPath = m_settings.successLogPath();
        // An empty path turns the log entry off; the success is still recorded in the return and
        // shown.
        if (!logPath.isEmpty())
            CAppCore::appendSuccFilingLog(logPath, m_strName, overview, confirmation, result.m_strResponse);
        DlgFilingResult dlg(title, this);
        dlg.setMsg(overview, details, QString(), logPath);
        dlg.exec();
        return 0;
    }

    // The return's form decides what a refusal leaves: the T1013 keeps an
    // earlier success, the PAD form records only a success.
    if (m_pDoc)
        m_pDoc->updateFilingStatus(m_formType, -1, codeText);
    const QString overview = overviewRefusedForm(m_strShortName, result.m_strResponse, codeText);
    if (isT1013) {
        DlgMsgWithLink::showMessage(this, QStringLiteral("Online Filing Error Occured"), overview,
                                    QStringLiteral("To find out what the error code means, follow the link below"),
                                    eauthErrorLink());
    } else {
        DlgFilingResult dlg(title, this);
        dlg.setMsg(QStringLiteral("Online Filing Error Occured"), overview, QStringLiteral("Check filing result file"),
                   m_settings.resultFilePath());
        dlg.exec();
    }
    return 0;
}

int CFormFilingDlg::fileT1135(FilingParamMap &params)
{
    // The typed text and the parsed number travel separately: "12" sends testid "12" with test
    // case 12, while "12a" still sends "12a" but with test case 0. Cancelling the prompt gives an
    // empty testid and 0.
    int testCase = 0;
    if (m_settings.modeDebug) {
        QString answer;
        if (!CMessageHook::inputText(this, QStringLiteral("test ID"), QStringLiteral("Enter testcase ID:"), answer))
            answer.clear();
        params["testid"] = answer;
        bool ok = false;
        testCase = answer.toInt(&ok, 10);
        if (!ok)
            testCase = 0;
    }

    CraFilingClient client(m_settings);
    int agreement = 0;
    // The terms come first because the agreement value is passed to the key builder below. A
    // nonzero code leaves before anything is filed, recorded or changed in the return.
    int rc = client.NetfileSOAP_request1(agreement, false, this);
    if (rc != 0)
        return rc;

    IndividualTaxData *person = m_pDoc ? m_pDoc->getCurIndvTaxData() : nullptr;
    if (person) {
        // The key builder requires these two arguments, but this path does not read them
        // afterwards, unlike the NetFile dialog, which chooses its follow-up page by them.
        CString email;
        double balance = 0;
        CNetfileKeyMap::getNetfileDataInfo(*person, params, agreement, email, balance, testCase);
    }

    StructT1135SoapResult result;
    {
        MyWaitCursor wait;
        rc = client.T1135SOAP_request(params, m_strStatement.toStdString(), &result);
    }
    const QString now = GetCurTime(0);
    const QString title = QStringLiteral("T1135 Web Service Result");
    if (rc != 0) {
        TabWndApp::gAppInformation(QStringLiteral("Error filing T1135, return code = %1.").arg(rc), this);
        return rc;
    }

    // The confirmation alone decides; the message and codes play no part in it.
    m_bAccepted = !result.m_strConfirmation.isEmpty();
    if (m_recordSender) {
        MyWaitCursor wait;
        m_recordSender(int(FORM_T1135), m_bAccepted, result.m_strConfirmation, result.m_strMessage);
    }

    QString overview;
    QString linkPath;
    if (m_bAccepted) {
        if (m_pDoc)
            m_pDoc->updateFilingStatus(FORM_T1135, 1, result.m_strConfirmation);
        overview = overviewAccepted(QStringLiteral("T1135"), now);
        linkPath = m_settings.successLogPath();
        if (!linkPath.isEmpty())
            CAppCore::appendSuccFilingLog(linkPath, m_strName, overview, result.m_strConfirmation,
                                          result.m_strMessage);
    } else {
        // Built before the status update because the whole text, with name, codes and time, is
        // stored in the return. The E-Auth and PAD path stores only the joined codes there.
        overview = overviewRefused(m_strName, result.m_strCodes, now);
        if (m_pDoc)
            m_pDoc->updateFilingStatus(FORM_T1135, -1, overview);
        linkPath = m_settings.resultFilePath();
    }
    DlgFilingResult dlg(title, this);
    dlg.setMsg(overview, result.m_strMessage, QString(), linkPath);
    dlg.exec();
    return 0;
}
