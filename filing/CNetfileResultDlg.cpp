/*
 * Sends a T1 return to the CRA, by EFile or NetFile as isEfile() decides, and keeps the outcome in
 * members. OK goes through on_buttonBox_clicked() to onSendInternetFile(), which takes m_mutex
 * around sendEFile() or sendNetFile(), and the dialog then closes. m_bAnswered is set once a
 * request returns 0, accepted or not; m_strResult then holds the confirmation, or a code text
 * after a refused EFile. SetStringInfo() must come before the dialog is shown, because showEvent()
 * copies name and status into the labels.
 */
#include "CNetfileResultDlg.h"

#include "AppServices.h"
#include "CAppCore.h"
#include "CEfileKeyMap.h"
#include "CFamilyTaxData.h"
#include "CNetfileKeyMap.h"
#include "CT1AppConfig.h"
#include "CClock.h"
#include "DateUtil.h"
#include "DlgFilingResult.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "PpgAfterNetfile_tab1.h"
#include "SoapFilingResult.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "ui_CNetfileResultDlg.h"

#include <QPushButton>

namespace {
// Prefers the main window's configuration and falls back to the shared one when there is no main
// window. The fallback may be null, so both callers test the pointer.
const CT1AppConfig *currentConfig()
{
    if (TabWndApp *app = TabWndApp::getMainApp())
        return &app->getConfig();
    return AppServices::config();
}

QString msgCode(const QString &msg, int code)
{
    return QStringLiteral("Msg: %1; Code: %2.").arg(msg).arg(code);
}
} // namespace

CNetfileResultDlg::CNetfileResultDlg(int mode, CFamilyTaxData *family, int refile, CString &xml,
                                     QWidget *returnWindow)
    : QDialog(returnWindow),
      m_pReturnWindow(returnWindow),
      m_iMode(mode),
      ui(new Ui_CNetfileResultDlg),
      m_pDoc(family),
      m_iRefile(refile),
      m_strXml(xml),
      m_settings(CraFilingClient::Settings::current())
{
    ui->setupUi(this);
    setWindowTitle(isEfile() ? QStringLiteral("EFile Tax Return to CRA") : QStringLiteral("NetFile Tax Return to CRA"));
    // The name and the status line come from the return: plain text.
    ui->lblMsg1->setTextFormat(Qt::PlainText);
    ui->lblResult_2->setTextFormat(Qt::PlainText);
}

CNetfileResultDlg::~CNetfileResultDlg()
{
    delete ui;
}

void CNetfileResultDlg::SetStringInfo(const CString &status, const CString &name)
{
    m_strStatus = status;
    m_strName = name;
}

bool CNetfileResultDlg::allowTestId()
{
    return CraFilingClient::Settings::current().modeDebug;
}

// The labels are filled here and not in the constructor because name and status arrive later,
// through SetStringInfo(). The test case box stays visible only in debug mode.
void CNetfileResultDlg::showEvent(QShowEvent *e)
{
    if (!m_settings.modeDebug)
        ui->edtTestcase->hide();
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (isEfile()) {
        ui->lblResult->setText(QStringLiteral("EFile (by Tax Professional)"));
        ok->setText(QStringLiteral("EFile Return"));
        ui->lblMsg1->setText(QStringLiteral("This T1 EFile filing is only for %1").arg(m_strName));
    } else {
        ui->lblResult->setText(QStringLiteral("NetFile (for youself, family member or friend's tax return)"));
        ok->setText(QStringLiteral("NetFile Return"));
        ui->lblMsg1->setText(QStringLiteral("This T1 NetFile filing is only for %1").arg(m_strName));
    }
    ui->lblResult_2->setText(m_strStatus);
    QDialog::showEvent(e);
}

void CNetfileResultDlg::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole) {
        // A second OK while the first submission waits for the CRA is
        // refused: it neither sends nor closes the dialog under the first.
        if (!m_mutex.tryLock())
            return;
        // This was only a probe: onSendInternetFile() takes the lock itself, and its tryLock()
        // would fail, sending nothing, if the lock were still held here.
        m_mutex.unlock();
        onSendInternetFile();
    }
    // Submitting and cancelling both end with 0, also after a failed submission, so the return
    // value of exec() cannot tell them apart; the outcome is in the stored members.
    done(0);
}

void CNetfileResultDlg::onSendInternetFile()
{
    CString efilerNumber;
    if (isEfile()) {
        const CT1AppConfig *config = currentConfig();
        // Number and password are checked before the lock is taken, so this early return has
        // nothing to unlock. No request is sent without both.
        if (!config || config->BusinessEFileNum.isEmpty() || config->BusinessEFilePassword.isEmpty()) {
            TabWndApp::gAppInformation(
                QStringLiteral("Please enter EFiler ID/password and RepID into preference from menu Start | Preference."),
                this);
            return;
        }
        efilerNumber = config->BusinessEFileNum;
    }
    if (!m_mutex.tryLock())
        return;
    if (isEfile())
        sendEFile(efilerNumber, CString());
    else
        sendNetFile();
    m_mutex.unlock();
}

// Text that is not wholly a decimal number counts as no test case: " 12 " gives 12, while "12a"
// and empty text give 0.
int CNetfileResultDlg::testCaseNumber() const
{
    if (m_strTestcase.isEmpty())
        return 0;
    bool ok = false;
    const int n = m_strTestcase.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

// Only -20 and -10 have texts of their own, which show the code; other values get the general
// message without their number.
QString CNetfileResultDlg::netfileFailureText(int rc)
{
    if (rc == -20)
        return msgCode(QStringLiteral("cannot connect to CRA server, check firewall and CRA system status"), -20);
    if (rc == -10)
        return msgCode(QStringLiteral("compose NetFile failed"), -10);
    return QStringLiteral("An unexpected error happened inside software. Please contact Corvella software support.");
}

void CNetfileResultDlg::sendNetFile()
{
    CraFilingClient client(m_settings);
    int agreement = 0;
    // Terms that are declined or cannot be fetched end the attempt before the return is sent, and
    // m_bAnswered and the result members stay as they were.
    if (client.NetfileSOAP_request1(agreement, m_iRefile != 0, this) != 0)
        return;

    SoapFilingResult result(SoapFilingResult::KindT1Return);
    int rc = 0;
    {
        MyWaitCursor wait;
        // Must be set before testCaseNumber() reads it a few lines down. Outside debug mode it is
        // emptied, which makes the test case 0.
        m_strTestcase = m_settings.modeDebug ? CString(ui->edtTestcase->text()) : CString();
        FilingParamMap params;
        // Besides the parameters, this call is given m_strEmail and m_dBalance, which decide after
        // a success whether the online service wizard opens.
        if (IndividualTaxData *person = m_pDoc ? m_pDoc->getCurIndvTaxData() : nullptr)
            CNetfileKeyMap::getNetfileDataInfo(*person, params, agreement, m_strEmail, m_dBalance, testCaseNumber());
        rc = client.NetfileSOAP_request2(params, m_strXml.toStdString(), &result);
    }
    const QString title = QStringLiteral("Netfile Filing Result");
    if (rc != 0) {
        DlgFilingResult dlg(title, this);
        dlg.setMsg(QStringLiteral("NetFile Filing Failed"), netfileFailureText(rc),
                   QStringLiteral("Check filing result file"), m_settings.resultFilePath());
        dlg.exec();
        return;
    }
    // Set before acceptance is looked at: a refusal is an answer too, while a failed request
    // returned above without setting it.
    m_bAnswered = true;
    if (!result.m_bAccepted) {
        DlgFilingResult dlg(title, this);
        dlg.setMsg(QStringLiteral("Netfile submission is NOT successful!\nResult code is [%1]").arg(result.m_strCodes),
                   result.m_strMessage, QStringLiteral("Check filing result file"), m_settings.resultFilePath());
        dlg.exec();
        m_strResult.clear();
        m_bAccepted = false;
        return;
    }

    const QString logPath = m_settings.successLogPath();
    if (!logPath.isEmpty())
        CAppCore::appendSuccFilingLog(logPath, m_strName, m_strStatus, result.m_strConfirmation, result.m_strMessage);
    const QString text = QStringLiteral("Netfile is submitted successfully. The confirmation code is [%1].\n"
                                        "Result code is [%2]\nTime: %3")
                             .arg(result.m_strConfirmation, result.m_strCodes,
                                  CClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    {
        DlgFilingResult dlg(title, this);
        dlg.setMsg(text, result.m_strMessage, QStringLiteral("Check filing log file"), logPath);
        dlg.exec();
    }
    m_strResult = result.m_strConfirmation;
    m_strCraMsg = result.m_strMessage;
    m_bAccepted = true;
    // The wizard opens for a nonempty email or a balance more than one cent from zero either way.
    // With no email, a balance of 0.005 skips it and -25.00 opens it; the margin keeps
    // floating-point residue from counting as a balance.
    if (!m_strEmail.isEmpty() || m_dBalance > 0.01 || m_dBalance < -0.01) {
        WizardBase wizard(this, QStringLiteral("CRA Online Service"));
        wizard.initUI(770, 540);
        wizard.addPage(new PpgAfterNetfile_tab1(!m_strEmail.isEmpty(), m_dBalance, &wizard));
        wizard.exec();
    }
}

void CNetfileResultDlg::sendEFile(const CString &efilerNumber, const CString &)
{
    FilingParamMap params;
    if (m_settings.modeDebug) {
        m_strTestcase = ui->edtTestcase->text();
        // An empty box adds no testid key at all, whereas the T1135 dialog in debug mode sends the
        // key even when the answer is empty.
        if (!m_strTestcase.isEmpty())
            params["testid"] = m_strTestcase;
    }
    CEfileKeyMap::Settings keys;
    if (const CT1AppConfig *config = currentConfig()) {
        keys.efilerNumber = config->BusinessEFileNum;
        keys.password = config->BusinessEFilePassword;
    }
    keys.testMode = m_settings.modeDebug;
    if (IndividualTaxData *person = m_pDoc ? m_pDoc->getCurIndvTaxData() : nullptr)
        CEfileKeyMap::getEfileDataInfo(*person, params, FORM_T1, keys);
    // Has to follow the key builder, which is handed the map this entry is read from. The joined
    // number is used only in the refusal texts below; the request itself takes the unjoined entry.
    const CString dcn = efilerNumber + params["dcn"];

    CraFilingClient client(m_settings);
    SoapFilingResult result(SoapFilingResult::KindT1Return);
    int rc = 0;
    {
        MyWaitCursor wait;
        rc = client.EOLSOAP_request(params, m_strXml.toStdString(), &result);
    }
    const QString title = QStringLiteral("Efile Filing Result");
    const QString now = GetCurTime(0);
    // Without an answer no filing record goes out and the result members keep their values; the
    // code is shown as it came.
    if (rc != 0) {
        DlgFilingResult dlg(title, this);
        dlg.setMsg(QStringLiteral("EFile Filing Failed"),
                   msgCode(QStringLiteral("efile failed, check firewall and write file access"), rc),
                   QStringLiteral("Check filing result file"), m_settings.resultFilePath());
        dlg.exec();
        return;
    }

    m_bAnswered = true;
    if (result.m_bAccepted) {
        const QString logPath = m_settings.successLogPath();
        if (!logPath.isEmpty())
            CAppCore::appendSuccFilingLog(logPath, m_strName, m_strStatus, result.m_strConfirmation,
                                          result.m_strMessage);
        const QString text =
            QStringLiteral("Efile is submitted successfully. Result code is [%1]. The confirmation number is [%2].\n%3")
                .arg(result.m_strResultCode, result.m_strConfirmation, now);
        QString message = result.m_strMessage;
        if (!result.m_strCvIndicator.isEmpty()) {
            // Text that is not a number converts to 0 and so adds no note. Only 24 and 2139 extend
            // the message; other indicators leave it unchanged.
            const int cv = result.m_strCvIndicator.trimmed().toInt();
            if (cv == 24)
                message += QStringLiteral("\n\n(E) 24 - The CRA may perform a verification of this taxpayer's return. "
                                          "If so, the processing may be delayed and supporting documentation may be "
                                          "requested. Please do not submit any documentation unless you are asked to "
                                          "do so.");
            else if (cv == 2139)
                message += QStringLiteral("\n\n(E) 2139 - The CRA is performing pre-assessment verification on this "
                                          "return. Supporting documentation may or may not be requested. Please do "
                                          "not submit any documentation unless you are asked to do so.");
        }
        // The record goes out before the dialog opens because its return value is shown there, as
        // in "(0)", which also appears when no sender is set. It carries the message with the
        // verification note already added.
        const int r = m_recordSender ? m_recordSender(int(FORM_T1), true, result.m_strConfirmation, message) : 0;
        DlgFilingResult dlg(title, this);
        dlg.setMsg(text, message, QStringLiteral("Check filing log file (%1)").arg(r), logPath);
        dlg.exec();
        m_strResult = result.m_strConfirmation;
        m_strCraMsg = message;
        m_bAccepted = true;
        return;
    }

    m_bAccepted = false;
    m_strResult.clear();
    QString text;
    // Only this kind of refusal also reports the clue codes. Result code "184" with codes "12,34"
    // is stored as "code=184, clue=12,34"; other refusals store the "code=" part alone.
    if (result.isError184()) {
        text = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\n"
                              "EFile result code is [%3], Error clue codes are [%4]. ")
                   .arg(m_strName, dcn, result.m_strResultCode, result.m_strCodes)
               + now;
        m_strResult = QStringLiteral("code=%1, clue=%2").arg(result.m_strResultCode, result.m_strCodes);
    } else {
        text = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\n"
                              "EFile result code is [%3]. ")
                   .arg(m_strName, dcn, result.m_strResultCode)
               + now;
        m_strResult = QStringLiteral("code=%1").arg(result.m_strResultCode);
    }
    // Has to come after both branches, since m_strResult takes the place the confirmation number
    // has in a success record, and the text shown to the user goes along as the message.
    const int r = m_recordSender ? m_recordSender(int(FORM_T1), false, m_strResult, text) : 0;
    DlgFilingResult dlg(title, this);
    // A refusal links to the result file, not the success log, which gets no entry here.
    dlg.setMsg(text, result.m_strMessage, QStringLiteral("Check filing log file (%1)").arg(r),
               m_settings.resultFilePath());
    dlg.exec();
}
