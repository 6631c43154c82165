// The terms dialog, the filing result dialog and the filing dialog offscreen,
// through their widgets: when OK accepts, what the labels show, which links
// may open. With CORVELLA_SCREENSHOT_DIR set (tools/screenshots.sh) the
// pictures of the three dialogs are saved there.
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "CFormFilingDlg.h"
#include "CraFilingClient.h"
#include "CraLinkOpener.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "FormTypes.h"
#include "StyledCheckBox.h"

namespace {
// Takes any widget, because dialogs of three classes use it. Each must have a child named
// "buttonBox"; without one the null result is used and the test crashes.
QPushButton *button(QWidget *dlg, QDialogButtonBox::StandardButton which)
{
    return dlg->findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

// Shows the widget in every run and saves a picture only when the folder variable is set. Callers
// count on the show: termsOkNeedsTick checks isVisible() afterwards. A failed QVERIFY in here
// leaves only this helper; the test is marked as failed but its next lines still run.
void shot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    w->show();
    QApplication::processEvents();
    if (!dir.isEmpty())
        QVERIFY(w->grab().save(QDir(dir).filePath(name)));
}
} // namespace

// Records what the dialogs ask the system to open, instead of a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order of the requests; the tests compare its size or its whole content.
    QList<QUrl> opened;
public Q_SLOTS:
    // Has to stay a slot with this name, because QDesktopServices calls the handler by the method
    // name given as "open".
    void open(const QUrl &url) { opened << url; }
};

// The recorder is a member, so one object serves as URL handler for the whole run while each test
// makes its own dialogs. Tests send the widgets' signals or click their buttons and then read
// m_urls.
class TestCraFilingDialogs : public QObject
{
    Q_OBJECT
    UrlRecorder m_urls;

private Q_SLOTS:
    // The schemes that must be refused are registered too. If a dialog let a "file" or
    // "javascript" link through, it would show up as an extra entry in m_urls instead of starting
    // a program on the machine.
    void initTestCase()
    {
        for (const char *scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    }
    // QDesktopServices keeps a pointer to m_urls, which dies with the test object, so each scheme
    // is given back here. The list has to match the one in initTestCase.
    void cleanupTestCase()
    {
        for (const char *scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Runs before each data row as well, so the count in openableLinks is that of a single
    // address.
    void init() { m_urls.opened.clear(); }

    void termsOkNeedsTick()
    {
        DlgFilingTerm dlg(0, nullptr);
        QCOMPARE(dlg.size(), QSize(799, 417));
        dlg.setMsg("I agree to the NETFILE terms.", "https://www.canada.ca/netfile", "NETFILE terms",
                   CraFilingClient::kTermsResource);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("NETFILE terms"));
        QCOMPARE(dlg.findChild<QLabel *>("lblAgree")->text(), QStringLiteral("I agree to the NETFILE terms."));
        QCOMPARE(dlg.findChild<QLabel *>("lblLink")->text(),
                 QStringLiteral("<a href=\"https://www.canada.ca/netfile\">https://www.canada.ca/netfile</a>"));
        QVERIFY(dlg.findChild<QTextBrowser *>("fld_term")->toPlainText().contains("Privacy notice"));
        // Also puts the dialog on the screen; without it the visibility check after the first OK
        // would fail.
        shot(&dlg, "filing_terms.png");
        button(&dlg, QDialogButtonBox::Ok)->click();
        QVERIFY(dlg.isVisible());
        // 0 is both the starting result and QDialog::Rejected, so the visibility check above is
        // what proves that OK was ignored.
        QCOMPARE(dlg.result(), 0);
        auto *agree = dlg.findChild<StyledCheckBox *>("fld_bAgree");
        QVERIFY(!agree->isChecked());
        // A click goes the way a user's does, and OK right after it has to accept with no other
        // step between.
        agree->click();
        button(&dlg, QDialogButtonBox::Ok)->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // The tick is a condition for OK alone: with the box ticked, Cancel must still reject.
    void termsTickedCancelRejects()
    {
        DlgFilingTerm dlg(0, nullptr);
        dlg.setMsg("x", "", "t", CraFilingClient::kTermsResource);
        dlg.show();
        dlg.findChild<StyledCheckBox *>("fld_bAgree")->click();
        button(&dlg, QDialogButtonBox::Cancel)->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // The empty link: an anchor with no address and no visible text.
        QCOMPARE(dlg.findChild<QLabel *>("lblLink")->text(), QStringLiteral("<a href=\"\"></a>"));
    }

    // An unreadable resource leaves the terms empty; headers change only
    // where a text is given; the CRA's agreement text is never markup.
    void termsEdges()
    {
        DlgFilingTerm dlg(1, nullptr);
        // One call with three edge cases: markup in the agreement text, a "&" and quotes in the
        // address, and a resource path that cannot be read.
        dlg.setMsg("<b>bold?</b>", "https://a.ca/x?a=1&b=\"2\"", "t", ":/net/net/none.txt");
        QVERIFY(dlg.findChild<QTextBrowser *>("fld_term")->toPlainText().isEmpty());
        // As plain text the label shows "<b>bold?</b>" letter by letter instead of a bold word.
        QCOMPARE(dlg.findChild<QLabel *>("lblAgree")->textFormat(), Qt::PlainText);
        // Unescaped, the first quote in the address would end the href early; here it becomes
        // "&quot;" and "&" becomes "&amp;", in the address and in the visible text.
        QCOMPARE(dlg.findChild<QLabel *>("lblLink")->text(),
                 QStringLiteral("<a href=\"https://a.ca/x?a=1&amp;b=&quot;2&quot;\">https://a.ca/x?a=1&amp;b=&quot;2&quot;</a>"));
        // An empty first text leaves the first header at its default, while the second one is
        // replaced.
        dlg.setHeader(QString(), "Second");
        QCOMPARE(dlg.findChild<QLabel *>("lblHeader1")->text(), QStringLiteral("Terms and Condition"));
        QCOMPARE(dlg.findChild<QLabel *>("lblHeader2")->text(), QStringLiteral("Second"));
    }

    void openableLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://www.canada.ca/en.html" << true;
        // QUrl turns the scheme into lower case, so capitals in the address make no difference.
        QTest::newRow("HTTPS") << "HTTPS://www.canada.ca/" << true;
        QTest::newRow("http") << "http://www.canada.ca/" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme is right but "relative" is only a path. With no host the address has to be
        // refused.
        QTest::newRow("https without host") << "https:relative" << false;
    }
    // Links of the terms and of the CRA's details open only as https.
    void openableLinks()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // The rule is checked on its own first, then through the dialogs, so a failure tells
        // whether the rule or its use in a widget is wrong.
        QCOMPARE(CraLinkOpener::isOpenable(QUrl(url)), opens);
        DlgFilingTerm terms(0, nullptr);
        terms.setMsg("x", url, "t", CraFilingClient::kTermsResource);
        // The signals are sent directly, which spares finding the link's place on the screen for a
        // mouse click.
        Q_EMIT terms.findChild<QTextBrowser *>("fld_term")->anchorClicked(QUrl(url));
        Q_EMIT terms.findChild<QLabel *>("lblLink")->linkActivated(url);
        DlgFilingResult result("r", nullptr);
        result.setMsg("o", "<a href='" + url + "'>x</a>", "", "/tmp/a.txt");
        Q_EMIT result.findChild<QTextBrowser *>("pteDetails")->anchorClicked(QUrl(url));
        // Three signals were sent: the terms text, the terms link and the result details. An
        // accepted address is therefore recorded 3 times, a refused one not at all; 1 or 2 would
        // mean that one of the widgets follows another rule.
        QCOMPARE(m_urls.opened.size(), opens ? 3 : 0);
    }

    void resultDialog()
    {
        DlgFilingResult dlg("T1135 Web Service Result", nullptr);
        QCOMPARE(dlg.size(), QSize(739, 355));
        // The blank in the folder name tells the two forms of the path apart: the href has
        // "Corvella%20run", the visible text "Corvella run".
        const QString path = QStringLiteral("/tmp/Corvella run/netfilelog.txt");
        dlg.setMsg("T1135 is submitted successfully. Time: 2025-04-10 09:30:05",
                   "Your T1135 information return has been received.\r\nKeep the confirmation number.\r\n", "", path);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("T1135 Web Service Result"));
        // CR LF without tags flows as one paragraph.
        QCOMPARE(dlg.findChild<QTextBrowser *>("pteDetails")->toPlainText(),
                 QStringLiteral("Your T1135 information return has been received. Keep the confirmation number. "));
        QVERIFY(dlg.findChild<QLabel *>("lblBottom")->text().isEmpty());
        QCOMPARE(dlg.findChild<QLabel *>("lblLink")->text(),
                 QStringLiteral("<a href=\"file:///tmp/Corvella%20run/netfilelog.txt\">/tmp/Corvella run/netfilelog.txt</a>"));
        QCOMPARE(dlg.findChild<QLabel *>("lblOverview")->textFormat(), Qt::PlainText);
        shot(&dlg, "filing_result.png");
        // The link opens the file the dialog was given.
        Q_EMIT dlg.findChild<QLabel *>("lblLink")->linkActivated("file:///elsewhere");
        QCOMPARE(m_urls.opened, QList<QUrl>({QUrl::fromLocalFile(path)}));
        button(&dlg, QDialogButtonBox::Ok)->click();
        QVERIFY(!dlg.isVisible());
    }

    // The labels by form type; Cancel is the default button.
    void filingDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("shortName");
        // The label column is compared with both the window title and the text of the OK button.
        QTest::newRow("T1135") << int(FORM_T1135) << "Submit T1135" << "File T1135 Online" << "T1135";
        QTest::newRow("E-Auth") << 117 << "Submit E-Auth" << "File E-Auth (T1013) Online" << "T1013";
        QTest::newRow("PAD") << 181 << "Submit PAD" << "File Pre-Authorized Debit Agreement (T185) Online"
                             << "T183-PAD";
        // A type without wording of its own gets the general label and heading, while the short
        // name still names its form.
        QTest::newRow("other") << 1 << "EFile Online" << "Submit Form To CRA" << "T1";
    }
    void filingDialog()
    {
        QFETCH(int, type);
        QFETCH(QString, label);
        QFETCH(QString, heading);
        QFETCH(QString, shortName);
        CString statement("<x/>");
        // Built without a document or a parent window. That is enough here, since the test never
        // presses OK and so submits nothing.
        CFormFilingDlg dlg(CString(), CString(), ENUMTYPE_FORM(type), statement, nullptr, nullptr);
        dlg.SetStringInfo("Anne <Roy>", "046454286");
        QCOMPARE(dlg.windowTitle(), label);
        QCOMPARE(button(&dlg, QDialogButtonBox::Ok)->text(), label);
        QVERIFY(button(&dlg, QDialogButtonBox::Cancel)->isDefault());
        QVERIFY(!button(&dlg, QDialogButtonBox::Ok)->isDefault());
        QCOMPARE(dlg.findChild<QLabel *>("lbl1")->text(), heading);
        // The label is rich text because of its bold part, so the "<" and ">" of the name have to
        // come out as "&lt;" and "&gt;"; otherwise "<Roy>" would be read as a tag and vanish.
        QCOMPARE(dlg.findChild<QLabel *>("lbl2")->text(),
                 QStringLiteral("This filing is for <b>Anne &lt;Roy&gt; (046454286)</b>"));
        QCOMPARE(QString(dlg.shortName()), shortName);
        // One row takes the picture, with a plain name in place of the one with brackets; more
        // rows would overwrite the same file.
        if (type == int(FORM_T1135)) {
            dlg.SetStringInfo("Anne Roy", "046454286");
            shot(&dlg, "filing_dialog.png");
        }
    }
};

QTEST_MAIN(TestCraFilingDialogs)
#include "tst_crafilingdialogs.moc"
