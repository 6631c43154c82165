#include "PreferenceDlg.h"
#include "ui_PreferenceDlg.h"
#include "CMessageHook.h"
#include "CSecretCipher.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "TabWndApp.h"
#include <QDir>

namespace {
const char *const kServiceName = "Quillon";

QString link(const QString &url, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped());
}
}

PreferenceDlg::PreferenceDlg(QWidget *parent) : QDialog(parent), ui(new Ui::PreferenceDlg)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Preference"));

    const QString home = QStringLiteral("https://") + QString::fromLatin1(CT1AppConfig::quillonHost(false));
    const QString faq = QStringLiteral("https://") + QString::fromLatin1(CT1AppConfig::makerWebHost())
        + QStringLiteral("/faq/index.php?action=artikel&cat=1&id=266");
    ui->tabWidget->setTabText(ui->tabWidget->indexOf(ui->tabQuillon), QString::fromLatin1(kServiceName));
    ui->lblHeader->setText(QStringLiteral("<b>E-Signature/E-Delivery/Filing Report Integration, by %1</b>").arg(home));
    ui->lblNote->setText(QStringLiteral("User Email/Password are login credentials for %1:").arg(kServiceName));
    ui->lblSiteLink->setText(link(home, home));
    ui->chkFilingReport->setText(QStringLiteral("Enable filing report to %1, you can easily search filing records later.")
                                     .arg(kServiceName));
    ui->lblHelpLink->setText(QStringLiteral("For more help or detail information, please read this FAQ link: ")
                             + link(faq, faq));

    loadFields();
    ui->tabWidget->setCurrentWidget(ui->tabQuillon);
}

PreferenceDlg::~PreferenceDlg()
{
    delete ui;
}

CT1AppConfig *PreferenceDlg::config() const
{
    TabWndApp *app = TabWndApp::getMainApp();
    return app ? &app->getConfig() : nullptr;
}

void PreferenceDlg::loadFields()
{
    const CT1AppConfig *c = config();
    if (!c)
        return;
    ui->edtFolderRetFiles->setText(c->RetPath);
    ui->edtFolderPdfFiles->setText(c->RetPdfPath);
    ui->chkPdfSavedWithRet->setChecked(c->PdfPathSameAsRet != 0);

    ui->edtBusiName->setText(c->BusinessName);
    ui->edtStreetAddr->setText(c->BusinessAddr);
    ui->edtCity->setText(c->BusinessCity);
    ui->edtProv->setText(c->BusinessProv);
    ui->edtPostcode->setText(c->BusinessPostcode);
    ui->edtPhone->setText(c->BusinessPhone);
    ui->edtEFilerID->setText(c->BusinessEFileNum);
    ui->edtEFilerPswd->setText(c->BusinessEFilePassword);
    ui->edtDiscounterID->setText(c->DiscounterCode);
    ui->rdoPreAssessPreparer->setChecked(c->PreAssessment == 0);
    ui->rdoPreAssessTaxPayer->setChecked(c->PreAssessment == 1);
    ui->rdoPostAssessPreparer->setChecked(c->PostAssessment == 0);
    ui->rdoPostAssessTaxPayer->setChecked(c->PostAssessment == 1);
    ui->chkInclClientLetter->setChecked(c->PrntClientLetter != 0);
    ui->chkSaveBakFile->setChecked(c->SaveBackup != 0);

    ui->edtUserEmail->setText(c->QuillonEmail);
    ui->edtUserPswd->setText(c->QuillonPswd);
    ui->edtFromEmail->setText(c->QNFromEmail);
    ui->chkFilingReport->setChecked(c->FilingReport);
    ui->chkCustomizedClientLetter->setChecked(c->CustomizedClientLetter);
}

void PreferenceDlg::browseInto(QLineEdit *edit)
{
    QString chosen;
    if (CMessageHook::chooseFolder(this, QStringLiteral("Select Folder (need write access)"), edit->text(), chosen))
        edit->setText(QDir::toNativeSeparators(chosen));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    browseInto(ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    browseInto(ui->edtFolderPdfFiles);
}

void PreferenceDlg::on_btnApply_clicked()
{
    CT1AppConfig *c = config();
    if (c) {
        c->RetPath = ui->edtFolderRetFiles->text();
        c->RetPdfPath = ui->edtFolderPdfFiles->text();
        c->PdfPathSameAsRet = ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
        c->BusinessName = ui->edtBusiName->text();
        c->BusinessAddr = ui->edtStreetAddr->text();
        c->BusinessCity = ui->edtCity->text();
        c->BusinessProv = ui->edtProv->text();
        c->BusinessPostcode = ui->edtPostcode->text();
        c->BusinessPhone = ui->edtPhone->text();
        c->BusinessEFileNum = ui->edtEFilerID->text();
        c->BusinessEFilePassword = ui->edtEFilerPswd->text();
        c->DiscounterCode = ui->edtDiscounterID->text();
        if (ui->rdoPreAssessPreparer->isChecked())
            c->PreAssessment = 0;
        else if (ui->rdoPreAssessTaxPayer->isChecked())
            c->PreAssessment = 1;
        if (ui->rdoPostAssessPreparer->isChecked())
            c->PostAssessment = 0;
        else if (ui->rdoPostAssessTaxPayer->isChecked())
            c->PostAssessment = 1;
        c->PrntClientLetter = ui->chkInclClientLetter->isChecked() ? 1 : 0;
        c->SaveBackup = ui->chkSaveBakFile->isChecked() ? 1 : 0;
        c->FilingReport = ui->chkFilingReport->isChecked();
        c->CustomizedClientLetter = ui->chkCustomizedClientLetter->isChecked();
        c->QuillonEmail = ui->edtUserEmail->text();
        c->QuillonPswd = ui->edtUserPswd->text();
        c->QNFromEmail = ui->edtFromEmail->text();
        if (!settleSecretKey(*c))
            return;
        TabWndApp *app = TabWndApp::getMainApp();
        if (app->saveConfigDB() != 0) {
            const CSqliteDBManager &db = app->getDBManager();
            const QString why = db.lastErrorWasBusy()
                ? QStringLiteral("The config file %1 is in use by another program.").arg(db.dbFilePath())
                : QStringLiteral("The config file %1 cannot be written: %2").arg(db.dbFilePath(), db.lastErrorText());
            CMessageHook::information(this, windowTitle(),
                                      QStringLiteral("The preferences were not saved.\n%1\nThey stay in this "
                                                     "window: try \"Apply Changes\" again later.")
                                          .arg(why));
            return;
        }
    }
    accept();
}

bool PreferenceDlg::settleSecretKey(const CT1AppConfig &c)
{
    const QStringList lost = c.unreadableProtectedKeys();
    CSecretCipher cipher(TabWndApp::getMainApp()->getDBManager().dbFolder());
    const CSecretCipher::KeyState state = cipher.keyState();
    const bool typed = !c.BusinessEFilePassword.isEmpty() || !c.QuillonPswd.isEmpty();
    if (typed && (state == CSecretCipher::KeyDamaged || (state == CSecretCipher::KeyMissing && !lost.isEmpty()))) {
        // A new key makes whatever the old one protected unreadable for good.
        const QString list = lost.isEmpty() ? QStringLiteral("(none stored)") : c.unreadableProtectedNames();
        if (!CMessageHook::question(this, windowTitle(),
                                    QStringLiteral("The settings key file %1 is missing or damaged, so these stored "
                                                   "passwords can no longer be read and are lost:\n%2\n\nMake a new "
                                                   "key and keep the passwords entered here under it?")
                                        .arg(cipher.keyFilePath(), list),
                                    QMessageBox::No))
            return false;
        if (!cipher.makeNewKey()) {
            CMessageHook::information(this, windowTitle(),
                                      QStringLiteral("A new settings key could not be written to %1. Nothing was "
                                                     "saved.")
                                          .arg(cipher.keyFilePath()));
            return false;
        }
    }
    QStringList kept;
    if (lost.contains(QString::fromLatin1(c.efilePasswordKey())) && c.BusinessEFilePassword.isEmpty())
        kept << QStringLiteral("EFILE password");
    if (lost.contains(QStringLiteral("QuillonPswd")) && c.QuillonPswd.isEmpty())
        kept << QStringLiteral("Quillon password");
    if (!kept.isEmpty())
        CMessageHook::information(this, windowTitle(),
                                  QStringLiteral("These stored passwords can no longer be read (the settings key "
                                                 "file %1 is missing or damaged), so they stay stored as they "
                                                 "are:\n%2\nType them again here to replace them.")
                                      .arg(cipher.keyFilePath(), kept.join(QLatin1Char('\n'))));
    return true;
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}

std::vector<std::string> explode(const std::string &delimiter, const std::string &text)
{
    std::vector<std::string> pieces;
    if (delimiter.empty())
        return pieces;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type at = text.find(delimiter, from);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
}
