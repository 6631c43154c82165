#include "DlgSendFileForHelp.h"
#include "ui_DlgSendFileForHelp.h"
#include "TabWndApp.h"
#include <QRegularExpression>

DlgSendFileForHelp::DlgSendFileForHelp(QWidget *parent) : QDialog(parent), ui(new Ui::DlgSendFileForHelp)
{
    ui->setupUi(this);
}

DlgSendFileForHelp::~DlgSendFileForHelp()
{
    delete ui;
}

bool DlgSendFileForHelp::isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

void DlgSendFileForHelp::accept()
{
    m_strEmail = ui->edtEmail->text();
    if (!isValidEmail(m_strEmail)) {
        TabWndApp::gAppInformation(QStringLiteral("please enter a valid email address."), this);
        return;
    }
    m_strMsg = ui->edtMsg->toPlainText();
    QDialog::accept();
}
