/*
 * Shows the outcome of a filing and routes its two kinds of link differently. Links inside the
 * details go through the https check, while the link label opens the stored local path. The
 * constructor wires both handlers once, and setMsg then supplies the texts and the path they work
 * on.
 */
#include "DlgFilingResult.h"

#include "CraLinkOpener.h"
#include "ui_DlgFilingResult.h"

#include <QDesktopServices>

DlgFilingResult::DlgFilingResult(const QString &title, QWidget *parent)
    : QDialog(parent), ui(new Ui_DlgFilingResult)
{
    ui->setupUi(this);
    setWindowTitle(title);
    // With its own navigation on, the text browser would load a clicked link in place of the
    // details; anchorClicked is still emitted.
    ui->pteDetails->setOpenLinks(false);
    ui->pteDetails->setOpenExternalLinks(false);
    connect(ui->pteDetails, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { CraLinkOpener::open(url); });
    ui->lblLink->setOpenExternalLinks(false);
    // The link is the file this dialog was given, whatever its text says.
    connect(ui->lblLink, &QLabel::linkActivated, this, [this](const QString &) {
        // Before setMsg, or with an empty path, a click does nothing.
        if (!m_path.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_path));
    });
    // The overview holds the taxpayer's name and the CRA's codes: plain text.
    ui->lblOverview->setTextFormat(Qt::PlainText);
    ui->lblBottom->setTextFormat(Qt::PlainText);
}

DlgFilingResult::~DlgFilingResult()
{
    delete ui;
}

void DlgFilingResult::setMsg(const QString &overview, const QString &details, const QString &bottom,
                             const QString &path)
{
    const Qt::TextInteractionFlags links = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard;
    m_path = path;
    ui->lblOverview->setText(overview);
    ui->pteDetails->setTextInteractionFlags(links);
    // The details go in as markup, so the caller must have escaped any plain text in them.
    ui->pteDetails->setHtml(QStringLiteral("<html><body>") + details + QStringLiteral("</body></html>"));
    ui->lblBottom->setText(bottom);
    // Both values go in with one arg call, so percent sequences in the encoded path, such as %20
    // for a space, are not taken as place markers.
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                  path.toHtmlEscaped()));
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(links);
}
