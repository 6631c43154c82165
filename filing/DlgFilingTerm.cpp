/*
 * Presents terms and lets the user accept them only by an explicit tick. The constructor sends the
 * links of both the label and the terms text through the https check. setHeader and setMsg fill in
 * the texts before the dialog is shown, and the button handler decides how it closes.
 */
#include "DlgFilingTerm.h"

#include "CraLinkOpener.h"
#include "FileUtil.h"
#include "ui_DlgFilingTerm.h"

DlgFilingTerm::DlgFilingTerm(int refile, QWidget *parent)
    : QDialog(parent), m_refile(refile), ui(new Ui_DlgFilingTerm)
{
    ui->setupUi(this);
    // Links open through CraLinkOpener only (https addresses).
    ui->lblLink->setOpenExternalLinks(false);
    // A link without a scheme, such as "terms/page", does not pass the check and opens nothing.
    connect(ui->lblLink, &QLabel::linkActivated, this, [](const QString &link) { CraLinkOpener::open(QUrl(link)); });
    ui->fld_term->setOpenLinks(false);
    ui->fld_term->setOpenExternalLinks(false);
    connect(ui->fld_term, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { CraLinkOpener::open(url); });
    // The agreement text comes from the CRA: shown as it stands, never as markup.
    ui->lblAgree->setTextFormat(Qt::PlainText);
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete ui;
}

void DlgFilingTerm::setHeader(const QString &header1, const QString &header2)
{
    // An empty text keeps the heading from the form.
    if (!header1.isEmpty())
        ui->lblHeader1->setText(header1);
    if (!header2.isEmpty())
        ui->lblHeader2->setText(header2);
}

void DlgFilingTerm::setMsg(const QString &agreement, const QString &link, const QString &title,
                           const char *termsResource)
{
    setWindowTitle(title);
    const Qt::TextInteractionFlags links = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard;
    // The same escaped text serves as target and visible label, so a quote or "&" in the link
    // cannot break the anchor.
    const QString escaped = link.toHtmlEscaped();
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped, escaped));
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(links);
    // A null resource becomes an empty path, since the pointer is converted to a string.
    ui->fld_term->setHtml(loadFileToQString(QString::fromUtf8(termsResource ? termsResource : ""), 64));
    ui->fld_term->setTextInteractionFlags(links);
    ui->lblAgree->setText(agreement);
}

// Connected by its name through setupUi, so it must keep matching the object name buttonBox.
void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton *button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::Ok:
        // OK without the tick does nothing here, and the dialog stays open.
        if (ui->fld_bAgree->checkState() == Qt::Checked)
            accept();
        break;
    default:
        break;
    }
}
