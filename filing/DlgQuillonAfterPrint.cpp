/*
 * Offers a written file for opening and asks for the address to send it to. The mode only changes
 * the send button's text and which of two hints shows. OK ends in the overridden accept, which
 * stores the edited address and closes the dialog only if it passes the check; the caller then
 * reads it through receiverEmail.
 */
#include "DlgQuillonAfterPrint.h"
#include "ui_DlgQuillonAfterPrint.h"

#include "CMessageHook.h"
#include "TextUtil.h"

#include <QMessageBox>
#include <QPushButton>

DlgQuillonAfterPrint::DlgQuillonAfterPrint(int mode, const QString &link, const QString &email, QWidget *parent)
    : QDialog(parent), m_strEmail(email), ui(new Ui_DlgQuillonAfterPrint), m_iMode(mode)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(m_strEmail);

    // The link is shown as given; its text is escaped so that a path with
    // "<" or "&" shows whole.
    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), link.toHtmlEscaped()));
    ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                             | Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);

    // Both pointers are used unchecked, so the form must keep its Ok and Cancel buttons.
    QPushButton *close = ui->buttonBox->button(QDialogButtonBox::Cancel);
    QPushButton *send = ui->buttonBox->button(QDialogButtonBox::Ok);
    // Enter in the address field must not send by accident. Close is made the explicit default
    // because a button box without one picks its first accept button when shown.
    send->setDefault(false);
    send->setAutoDefault(false);
    close->setDefault(true);
    close->setText(QStringLiteral("Close"));
    send->setText(m_iMode == 0 ? QStringLiteral("Request E-Signature") : QStringLiteral("E-Delivery"));

    ui->lblDelivery->setVisible(m_iMode != 0);
    ui->lblSignature->setVisible(m_iMode == 0);
}

DlgQuillonAfterPrint::~DlgQuillonAfterPrint()
{
    delete ui;
}

void DlgQuillonAfterPrint::accept()
{
    // Stored before the check, so a refused entry stays in the member and replaces the proposed
    // address even if the user then closes the dialog.
    m_strEmail = ui->edtToEmail->text();
    if (!m_strEmail.isEmpty() && checkEmail(m_strEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    const QString title = QStringLiteral("Warnings");
    const QString text = QStringLiteral("Please make sure receiver's email is not empty and valid.");
    CMessageHook::custom(title, text, QMessageBox::Ok,
                         [&] { return int(QMessageBox::warning(this, title, text, QMessageBox::Ok)); });
}
