// The after-print dialog through its widgets: the link to the PDF, the hint
// of its mode, the button texts, and the receiver's e-mail checked before it
// closes as accepted. With CORVELLA_SCREENSHOT_DIR set (tools/screenshots.sh)
// the dialog is saved there as a picture.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "CMessageHook.h"
#include "DlgQuillonAfterPrint.h"

namespace {
// The name holds accented letters, blanks and a "&", so the tests decode it with
// QString::fromUtf8. In the link label the "&" has to arrive as "&amp;", which a plain path would
// not show.
const char *const kLink = "file:///home/zoe/Déclarations/Zoë & Luc.pdf";

// Finds the box by its object name and uses the result at once. findChild gives null for an
// unknown name, so renaming "buttonBox" in the dialog crashes these tests instead of failing them.
QPushButton *button(DlgQuillonAfterPrint &dlg, QDialogButtonBox::StandardButton which)
{
    return dlg.findChild<QDialogButtonBox *>("buttonBox")->button(which);
}
} // namespace

// Each test builds its own dialog on the stack and works its child widgets by object name. The one
// thing shared between tests is the static state of CMessageHook, which stands in for the message
// boxes.
class TestAfterPrintDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test and every data row, so a message recorded by one row
    // cannot be counted in the next.
    void init()
    {
        CMessageHook::setMode(CMessageHook::Scripted);
        CMessageHook::clearScript();
        CMessageHook::clearShown();
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<bool>("delivery"); // the e-delivery hint shows, not the e-signature one
        QTest::newRow("e-delivery") << 1 << "E-Delivery" << true;
        QTest::newRow("another value is e-delivery too") << 7 << "E-Delivery" << true;
        // Of the three modes tried, 0 alone gives the signature wording; 1 and 7 both give the
        // delivery wording.
        QTest::newRow("e-signature request") << 0 << "Request E-Signature" << false;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, okText);
        QFETCH(bool, delivery);
        DlgQuillonAfterPrint dlg(mode, QString::fromUtf8(kLink), "zoe@example.ca");
        dlg.setWindowTitle("Generate Printable Return File");
        dlg.show();
        // isVisible() is true for a child only while its window is shown, so the hint labels can
        // be compared only after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.findChild<QLabel *>("lblDelivery")->isVisible(), delivery);
        QCOMPARE(dlg.findChild<QLabel *>("lblSignature")->isVisible(), !delivery);
        QCOMPARE(button(dlg, QDialogButtonBox::Ok)->text(), okText);
        QPushButton *close = button(dlg, QDialogButtonBox::Cancel);
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // With Close as the default button, Enter in the address field does not send anything.
        QVERIFY(close->isDefault());
        QCOMPARE(dlg.findChild<QLineEdit *>("edtToEmail")->text(), QStringLiteral("zoe@example.ca"));
        // The link opens the file; a "&" in the path shows as it is.
        auto *link = dlg.findChild<QLabel *>("lblFileLink");
        QVERIFY(link->openExternalLinks());
        QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        // Both "%1" markers take the same escaped text: "Zoë & Luc.pdf" stands as "Zoë &amp;
        // Luc.pdf" in the address and in the visible part.
        QCOMPARE(link->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromUtf8(kLink).toHtmlEscaped()));
        // One row takes the picture; the others would overwrite the same file name.
        if (mode == 1) {
            const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                QApplication::processEvents();
                QVERIFY(dlg.grab().save(QDir(dir).filePath("after_print.png")));
            }
        }
    }

    // An empty or refused address keeps the dialog open with the warning;
    // the corrected address is the one the caller reads.
    void receiverChecked()
    {
        DlgQuillonAfterPrint dlg(1, QString::fromUtf8(kLink), QString());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto *edit = dlg.findChild<QLineEdit *>("edtToEmail");
        QPushButton *send = button(dlg, QDialogButtonBox::Ok);
        const QString warning = QStringLiteral("Please make sure receiver's email is not empty and valid.");
        // Nothing at all, a domain without a dot, and a text without "@" but with a blank.
        for (const QString &typed : {QString(), QStringLiteral("zoe@example"), QStringLiteral("zoe example.ca")}) {
            edit->clear();
            QTest::keyClicks(edit, typed);
            // Cleared before each click, so the count of 1 below belongs to this address and not
            // to the ones before it.
            CMessageHook::clearShown();
            send->click();
            // The loop has no row names, so the typed text is the failure message that tells which
            // address went wrong.
            QVERIFY2(dlg.isVisible(), qPrintable(typed));
            QCOMPARE(CMessageHook::shown().size(), 1);
            QCOMPARE(CMessageHook::shown().first().title, QStringLiteral("Warnings"));
            QCOMPARE(CMessageHook::lastText(), warning);
        }
        edit->clear();
        // Typed as key events after clear(), since keyClicks adds to what the field already holds.
        QTest::keyClicks(edit, "zoe.tremblay@example.ca");
        CMessageHook::clearShown();
        send->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(CMessageHook::shown().isEmpty());
        QCOMPARE(dlg.receiverEmail(), QStringLiteral("zoe.tremblay@example.ca"));
    }

    void closeSendsNothing()
    {
        // The address would be refused on OK. Close has to leave without checking it, so no
        // warning may be recorded.
        DlgQuillonAfterPrint dlg(1, QString::fromUtf8(kLink), "not an address");
        dlg.show();
        button(dlg, QDialogButtonBox::Cancel)->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(CMessageHook::shown().isEmpty());
    }
};

QTEST_MAIN(TestAfterPrintDlg)
#include "tst_afterprintdlg.moc"
