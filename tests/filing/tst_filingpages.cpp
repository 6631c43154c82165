// The sign-up and online-service pages of the T1 submission offscreen,
// through their widgets: Finish refused until an answer is chosen, which rows
// the balance and the e-mail address show, and where the links lead. With
// CORVELLA_SCREENSHOT_DIR set (tools/screenshots.sh) both pages are saved.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "DataPpgSignupEmail.h"
#include "PpgAfterNetfile_tab1.h"
#include "PpgSignupEmail_tab1.h"
#include "WizardBase.h"

namespace {
// Does nothing unless the variable names a folder, which must already exist because saving an
// image does not create it. The QVERIFY records a failure but leaves just this helper, and the
// calling test goes on.
void shot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(w->grab().save(QDir(dir).filePath(name)));
}
} // namespace

// Takes the place of the browser. QDesktopServices calls open() by its name, so it has to stay a
// slot with one QUrl argument.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

class TestFilingPages : public QObject
{
    Q_OBJECT
    UrlRecorder m_urls;

private Q_SLOTS:
    void initTestCase()
    {
        // http is caught as well as https. A link that should have been refused would then show up
        // as an extra entry in the list and not start a real browser.
        for (const char *scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    }
    void cleanupTestCase()
    {
        // The handlers refer to m_urls, a member of this object, so they are removed before it
        // goes.
        for (const char *scheme : {"https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Each test and each data row starts with an empty list, so the link counts can be compared as
    // absolute numbers.
    void init() { m_urls.opened.clear(); }

    // Finish does nothing until one of the two answers is chosen; the
    // chosen button's id is the stored answer.
    void signupNeedsAnAnswer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("sign up") << "fld_signup_0" << 0;
        QTest::newRow("decline") << "fld_signup_1" << 1;
    }
    void signupNeedsAnAnswer()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        // The page works on this object through a pointer. It is declared before the wizard, which
        // owns the page, and so outlives both.
        DataPpgSignupEmail data;
        // -1 stands for no answer yet; the two buttons store 0 and 1.
        QCOMPARE(int(data.fld_signup), -1);
        WizardBase wizard(nullptr, QStringLiteral("Online Email Promotion"));
        wizard.initUI(670, 540);
        auto *page = new PpgSignupEmail_tab1(&data, &wizard);
        wizard.addPage(page);
        wizard.show();
        // Lets the pending show and paint events run before the picture is taken.
        QApplication::processEvents();
        shot(&wizard, "signup_email.png");

        QAbstractButton *finish = wizard.button(QWizard::FinishButton);
        // The first click comes before an answer is chosen: the wizard must stay open and the data
        // must stay at -1.
        finish->click();
        QVERIFY(wizard.isVisible());
        QCOMPARE(int(data.fld_signup), -1);

        // The answer is stored at the click on the button. Finish only closes the wizard and
        // leaves the value as it is.
        page->findChild<QRadioButton *>(button)->click();
        QCOMPARE(int(data.fld_signup), answer);
        finish->click();
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(int(data.fld_signup), answer);
    }

    // Row 1 with an e-mail address; row 2 at -0.01 or less; row 3 at -0.01
    // or more (a zero balance shows it).
    void afterNetfileRows_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("account");
        QTest::addColumn<bool>("deposit");
        QTest::addColumn<bool>("pay");
        QTest::newRow("-0.01 both rows") << true << -0.01 << true << true << true;
        QTest::newRow("5.00 no e-mail") << false << 5.00 << false << false << true;
        QTest::newRow("zero") << false << 0.0 << false << false << true;
        QTest::newRow("refund 120.50") << true << -120.50 << true << true << false;
        // Rounding to cents would turn -0.009 into -0.01 and show the deposit row, and the
        // expected false rules that out. The next row must still count as -0.01, so the limit
        // needs a tolerance well below 0.001.
        QTest::newRow("-0.009 owes nothing") << false << -0.009 << false << false << true;
        // 0.10 - 0.11 is -0.00999999999999999 in binary: still -0.01.
        QTest::newRow("-0.01 as a sum") << false << (0.10 - 0.11) << false << true << true;
    }
    void afterNetfileRows()
    {
        QFETCH(bool, email);
        QFETCH(double, balance);
        QFETCH(bool, account);
        QFETCH(bool, deposit);
        QFETCH(bool, pay);
        WizardBase wizard(nullptr, QStringLiteral("CRA Online Service"));
        wizard.initUI(770, 540);
        auto *page = new PpgAfterNetfile_tab1(email, balance, &wizard);
        wizard.addPage(page);
        wizard.show();
        QApplication::processEvents();
        // isVisibleTo() asks whether the label would show if the page did, so the answer does not
        // depend on the state of the wizard around it.
        auto shown = [page](const char *name) { return page->findChild<QLabel *>(name)->isVisibleTo(page); };
        QCOMPARE(shown("line1_myaccount"), account);
        QCOMPARE(shown("line1_2"), account);
        QCOMPARE(shown("line2_DirDeposit"), deposit);
        QCOMPARE(shown("line3_PayNow"), pay);
        QCOMPARE(shown("line3_Pay"), pay);
        QCOMPARE(shown("line3_6"), pay);
        // Only the first data row has the address and both balance rows, so one picture with all
        // the rows is saved.
        if (email && deposit && pay)
            shot(&wizard, "after_netfile.png");
        wizard.button(QWizard::FinishButton)->click();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }

    // Each link label shows its anchor, takes mouse and keyboard (flags
    // 1 | 4 | 8 = 13) and opens its CRA page over https.
    void afterNetfileLinks()
    {
        // This page has no wizard around it, so ensureAssociated() is called directly. The other
        // tests add the page to a wizard and show that.
        PpgAfterNetfile_tab1 page(true, -0.01, nullptr);
        page.ensureAssociated();
        const struct
        {
            const char *label;
            const char *text;
            const char *url;
        } links[] = {
            {"line1_myaccount", "My Account",
             "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/account-individuals.html"},
            {"line2_DirDeposit", "Direct Deposit",
             "https://www.canada.ca/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html"},
            {"line3_PayNow", "Pay Now",
             "https://www.canada.ca/en/revenue-agency/services/make-a-payment-canada-revenue-agency.html"},
            {"line3_Pay", "Arrange to pay",
             "https://www.canada.ca/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/"
             "making-payments-individuals/payment-arrangements.html"},
        };
        for (const auto &l : links) {
            auto *label = page.findChild<QLabel *>(l.label);
            QCOMPARE(label->text(), QStringLiteral("<a href=\"%1\">%2</a>").arg(l.url, l.text));
            QCOMPARE(int(label->textInteractionFlags()), 13);
            QCOMPARE(label->textFormat(), Qt::RichText);
            // With openExternalLinks off, QLabel does not open the address itself but emits
            // linkActivated, which leaves the decision to the page.
            QVERIFY(!label->openExternalLinks());
            // Emitting the signal has the effect of a click on the link without the need to hit
            // the text with the mouse.
            emit label->linkActivated(QString::fromLatin1(l.url));
            // value() gives an empty QUrl when nothing was opened, so a dead link fails the
            // comparison without reading outside the list.
            QCOMPARE(m_urls.opened.value(m_urls.opened.size() - 1), QUrl(QString::fromLatin1(l.url)));
        }
        QCOMPARE(m_urls.opened.size(), 4);
        // A link that is not https is refused.
        emit page.findChild<QLabel *>("line3_Pay")->linkActivated(QStringLiteral("http://www.canada.ca/"));
        // Still 4 after the fifth link, so the http address did not reach the handler.
        QCOMPARE(m_urls.opened.size(), 4);
    }
};

QTEST_MAIN(TestFilingPages)
#include "tst_filingpages.moc"
