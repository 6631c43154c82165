/*
 * Sets up a page of CRA links and picks its rows from two facts, whether an e-mail address was
 * given and the balance. The constructor only stores both and builds the widgets, so
 * AssociateFormData has to run before the rows fit the return. Each link label it shows goes
 * through makeLink, which sends clicks to CraLinkOpener. The page asks nothing, so validatePage
 * lets the user go on.
 */
#include "PpgAfterNetfile_tab1.h"

#include "CraLinkOpener.h"
#include "ui_PpgAfterNetfile_tab1.h"

#include <QUrl>

namespace {
const char *const kCraHost = "https://www.canada.ca";
}

PpgAfterNetfile_tab1::PpgAfterNetfile_tab1(bool hasEmail, double balance, QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_bHasEmail(hasEmail), m_dBalance(balance),
      ui(new Ui_PpgAfterNetfile_tab1)
{
    ui->setupUi(this);
}

PpgAfterNetfile_tab1::~PpgAfterNetfile_tab1()
{
    delete ui;
}

QString PpgAfterNetfile_tab1::myAccountUrl()
{
    return QLatin1String(kCraHost)
           + QStringLiteral("/en/revenue-agency/services/e-services/e-services-individuals/account-individuals.html");
}

QString PpgAfterNetfile_tab1::directDepositUrl()
{
    return QLatin1String(kCraHost)
           + QStringLiteral("/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html");
}

QString PpgAfterNetfile_tab1::payNowUrl()
{
    return QLatin1String(kCraHost) + QStringLiteral("/en/revenue-agency/services/make-a-payment-canada-revenue-agency.html");
}

QString PpgAfterNetfile_tab1::paymentArrangementUrl()
{
    return QLatin1String(kCraHost)
           + QStringLiteral("/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/"
                            "making-payments-individuals/payment-arrangements.html");
}

void PpgAfterNetfile_tab1::makeLink(QLabel *label, const QString &url, const QString &text)
{
    // Both texts are escaped so that a quote or ampersand cannot end the href or the tag early.
    // The two-argument arg() fills both places in one pass, so a "%2" inside the address would
    // stay as it is.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // With this set to true QLabel would open the address itself and not emit linkActivated.
    label->setOpenExternalLinks(false);
    // Call this once for a label: each call adds a connection, and a second one would open the
    // page twice on a click.
    connect(label, &QLabel::linkActivated, this, [](const QString &link) { CraLinkOpener::open(QUrl(link)); });
}

void PpgAfterNetfile_tab1::AssociateFormData()
{
    // A balance of -0.01 shows both rows (with room for the binary error of
    // a sum of cents); zero shows the payment row.
    constexpr double slack = 1e-9;
    // -25.00 gives the refund row only and 0 the payment row only. A sum that lands on
    // -0.0100000000002 still counts as -0.01 in both tests.
    const bool refund = m_dBalance <= -0.01 + slack;
    const bool payment = m_dBalance >= -0.01 - slack;
    for (QWidget *w : {static_cast<QWidget *>(ui->line1_1), static_cast<QWidget *>(ui->line1_2),
                       static_cast<QWidget *>(ui->line1_myaccount)})
        w->setVisible(m_bHasEmail);
    for (QWidget *w : {static_cast<QWidget *>(ui->line2_1), static_cast<QWidget *>(ui->line2_2),
                       static_cast<QWidget *>(ui->line2_DirDeposit)})
        w->setVisible(refund);
    for (QWidget *w : {static_cast<QWidget *>(ui->line3_1), static_cast<QWidget *>(ui->line3_2),
                       static_cast<QWidget *>(ui->line3_PayNow), static_cast<QWidget *>(ui->line3_4),
                       static_cast<QWidget *>(ui->line3_Pay), static_cast<QWidget *>(ui->line3_6)})
        w->setVisible(payment);
    if (m_bHasEmail)
        makeLink(ui->line1_myaccount, myAccountUrl(), QStringLiteral("My Account"));
    if (refund)
        makeLink(ui->line2_DirDeposit, directDepositUrl(), QStringLiteral("Direct Deposit"));
    if (payment) {
        makeLink(ui->line3_PayNow, payNowUrl(), QStringLiteral("Pay Now"));
        makeLink(ui->line3_Pay, paymentArrangementUrl(), QStringLiteral("Arrange to pay"));
    }
}

bool PpgAfterNetfile_tab1::validatePage()
{
    return true;
}
