#include "ReturnT1NetfileCommand.h"

#include "AppServices.h"
#include "CAppCore.h"
#include "CBasicEvent.h"
#include "CDialogPrefilingPrompter.h"
#include "CEfileEligibility.h"
#include "CFamilyTaxData.h"
#include "CNetfileResultDlg.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "CT1ReturnXml.h"
#include "CClock.h"
#include "CYesNoContinueDlg.h"
#include "CertificationFlags.h"
#include "CraFilingClient.h"
#include "DataPpgSignupEmail.h"
#include "DlgMsgWithLink.h"
#include "FamilyValidator.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "PpgSignupEmail_tab1.h"
#include "ReturnFileCommands.h"
#include "ReturnT1135Command.h"
#include "TabWndApp.h"
#include "WizardBase.h"

#include <QFile>
#include <list>

QString ReturnT1NetfileCommand::notCertifiedText()
{
    return QStringLiteral("CRA NetFile/EFile for new tax season starts on (%1). A certified version will be released "
                          "a few days before this date.")
        .arg(seasonStartText());
}

QString ReturnT1NetfileCommand::notStartedText()
{
    return QStringLiteral("CRA NetFile/EFile for new tax season starts on (%1). Please try again when this day arrives.")
        .arg(seasonStartText());
}

QString ReturnT1NetfileCommand::multiYearQuestion()
{
    return QStringLiteral("<h3>NetFile accepts the current year (%1) and up to 7 prior-year returns. If you intend to "
                          "file more than one of these returns today or within next two days, click 'Yes' button on "
                          "every return you file.</h3><br><br>In order to accurately assess tax returns, please file "
                          "your return in order, oldest return first.<br><br>Click 'No' button if you only file this "
                          "year's return.")
        .arg(QStringLiteral("2024"));
}

QString ReturnT1NetfileCommand::enterEmailText()
{
    return QStringLiteral("Please enter your email on page 1 of T1, Identification area, then do NetFile again.");
}

QString ReturnT1NetfileCommand::copyFailedText()
{
    return QStringLiteral("Netfile or EFile can NOT be created. Check firewall program or anti-virus software settings.");
}

QString ReturnT1NetfileCommand::refileNotice()
{
    return QStringLiteral("Please note that this is an Amended Return for Re-File purpose.");
}

ReturnT1NetfileCommand::Outcome ReturnT1NetfileCommand::run(Form_Return &window)
{
    CFamilyTaxData *family = window.document();
    if (!family || !family->getCurIndvTaxData())
        return NoReturn;
    // What the visible page holds belongs to the return that is filed.
    window.saveCurFormDataToDoc();
    IndividualTaxData &person = *family->getCurIndvTaxData();
    const CT1AppConfig *config = AppServices::config();
    if (TabWndApp *app = TabWndApp::getMainApp())
        config = &app->getConfig();
    const bool testMode = config && config->MODEDEBUG;

    int refileFlag = 0;
    family->getFedAmountClaimed(2, refileFlag);
    const bool refile = refileFlag != 0;

    const bool certified = CertificationFlags::s_bT1NetfileCert && (!refile || CertificationFlags::s_bT1ReFileCert);
    const bool started = testMode || seasonStart() <= CClock::today();
    if (!certified || !started) {
        DlgMsgWithLink::showMessage(&window, QStringLiteral("Corvella 2024"),
                                    certified ? notStartedText() : notCertifiedText(),
                                    QStringLiteral("Please refer the following URL:"),
                                    ReturnT1135Command::preCertifiedLink());
        return certified ? SeasonNotStarted : NotCertified;
    }

    window.refreshCurTabDataFromDoc();

    const unsigned char purpose = AppServices::s_appPurpose;
    if (refile) {
        std::list<CString> reasons;
        if (CEfileEligibility::IsEligibleForReFile(person, purpose, reasons) > 0 && !reasons.empty()) {
            TabWndApp::gAppInformation(reasons.front(), &window);
            return NotEligible;
        }
    }
    {
        std::list<CString> reasons;
        CEfileEligibility::IsEligibleForElectronicFile(person, purpose, reasons, testMode);
        if (!reasons.empty()) {
            TabWndApp::gAppInformation(reasons.front(), &window);
            return NotEligible;
        }
    }
    if (window.ValidateTaxReturn(purpose, false, false) > 0)
        return HasFindings;

    CString sin, fullName;
    family->getFedStringClaimed(1, sin);
    family->getFedStringClaimed(17, fullName);

    const QString runFolder = CraFilingClient::Settings::current().runFolder;
    QFile copy;
    if (testMode) {
        copy.setFileName(runFolder + QStringLiteral("/") + QString(family->GetNetfileNameWithoutSuffix())
                         + QStringLiteral("_2024.ws"));
        if (runFolder.isEmpty() || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            TabWndApp::gAppInformation(copyFailedText(), &window);
            return CopyNotWritable;
        }
    }
    CString xml;
    CT1ReturnXml::Settings xmlSettings;
    if (config) {
        xmlSettings.softwareCode = config->NetfileSoftwareCode;
        xmlSettings.softwareDate = config->NetfileSoftwareDate;
    }
    const int xmlRc = CT1ReturnXml::CreateElectronicFile(person, xml, 2, xmlSettings);
    if (testMode) {
        copy.write(xml.toUtf8());
        copy.close();
    }
    if (xmlRc != 0) {
        // A return whose XML could not be built is not sent half made.
        TabWndApp::gAppInformation(
            QStringLiteral("%1 message creation failed, error code=[%2].").arg(QStringLiteral("T1 NetFile")).arg(xmlRc),
            &window);
        return XmlFailed;
    }

    if (!refile) {
        int hasEmail = 0;
        family->getFedAmountClaimed(10, hasEmail);
        if (hasEmail == 0) {
            DataPpgSignupEmail data;
            WizardBase wizard(&window, QStringLiteral("Online Email Promotion"));
            wizard.initUI(670, 540);
            wizard.addPage(new PpgSignupEmail_tab1(&data, &wizard));
            if (wizard.exec() != QDialog::Accepted)
                return SignupCancelled;
            if (int(data.fld_signup) == 0) {
                TabWndApp::gAppInformation(enterEmailText(), &window);
                return SignupWanted;
            }
        }
        if (TabWndApp::gAppQuestion(multiYearQuestion(), &window))
            family->setFedAmount(3, 1, 0);
    }

    if (!(config && config->NoWarningMsg)) {
        CDialogPrefilingPrompter prompter(&window);
        if (FamilyValidator(*family).AnyMsgBeforeNetfile(prompter, 2, refile) == 0)
            return WarningDeclined;
    }
    if (refile && !CYesNoContinueDlg::warnYesNoMsg(&window, CAppCore::s_appTitle, refileNotice()))
        return RefileDeclined;

    // An accepted return is saved at once: a return without a file gets one
    // now, through Save As, before anything is sent.
    if (!window.hasFileToSave() || window.needsNewName()) {
        ReturnFileCommands commands(window.host());
        if (!window.host() || commands.doSaveReturn(&window, true) != 0 || !window.hasFileToSave()
            || window.needsNewName())
            return NotSaved;
    }

    TabWndApp *app = TabWndApp::getMainApp();
    QSqlDatabase *db = app && app->getDBManager().isOpened() ? &app->getDBManager().db() : nullptr;
    const int uid = db ? CBasicEvent::findUserIDAndUpdateUser(*db, sin, fullName, CString(), CString()) : 0;
    const CString status = family->GetReturnStatusString(0);
    if (db)
        CBasicEvent::saveUniqueEvent(*db, uid, CBasicEvent::EVENT_FILING_STATUS, status, false, false, true);

    CNetfileResultDlg dlg(CNetfileResultDlg::ModeNetfile, family, refileFlag, xml, &window);
    dlg.setRecordSender([&window](int type, bool accepted, const QString &confirmation, const QString &message) {
        return window.sendFilingRecord(type, accepted, confirmation, message);
    });
    dlg.SetStringInfo(status, fullName);
    dlg.exec();

    if (dlg.isAccepted()) {
        family->updateFilingStatus(FORM_T1, 1, dlg.resultText());
        if (window.saveReturnFile(true) != 0)
            TabWndApp::gAppInformation(window.lastSaveError(), &window);
        if (db)
            CBasicEvent::saveUniqueEvent(*db, uid, CBasicEvent::EVENT_FILING_RESULT, dlg.craMessage(), false, false,
                                         true);
    } else if (dlg.isAnswered()) {
        // Only a return the CRA answered and refused is a failed filing; a
        // cancelled one, declined terms or a request that got no answer
        // leave the status as it was.
        family->updateFilingStatus(FORM_T1, -1, dlg.resultText());
    }

    window.refreshCurTabDataFromDoc();
    if (testMode)
        QFile::remove(copy.fileName());
    return Submitted;
}
