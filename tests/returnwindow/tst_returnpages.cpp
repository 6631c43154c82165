// The shown page of a return window is built where it lives and as it is
// shown: what the window shows first at once, the lower sections after the
// first paint. Every part is bound to the form, in the page's order, and
// what is not built yet is neither stored nor lost.
#include <QtTest>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include "AppServices.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"

using RF = ReturnFixtures;

class TestReturnPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { RF::startWindowTest(m_config, m_dir.path()); }
    void cleanup() { AppServices::setConfig(nullptr); }
    void lowerSectionsFollowTheFirstPaint();

private:
    CT1AppConfig m_config;
    QTemporaryDir m_dir;
};

void TestReturnPages::lowerSectionsFollowTheFirstPaint()
{
    CFamilyTaxData *family = RF::newSingle(QStringLiteral("Ann"), QStringLiteral("Roy"));
    auto *t1 = dynamic_cast<TaxData_T1New *>(family->getTaxpayer()->GetFormData(FORM_T1, false));
    QVERIFY(t1);
    t1->instalmentsPaid = 1234.5; // in the T1's next-to-last section
    family->Calculate(FROM_NONE, nullptr);

    TestReturnHost host;
    host.resize(1100, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    Form_Return *w = host.presentAReturn(nullptr, family);
    QVERIFY(w);
    // The page as the window holds it, not built further by the fixture.
    auto *scroll = qobject_cast<ScrollTaxForm *>(w->tabWidget()->currentWidget());
    QVERIFY(scroll);
    auto *page = qobject_cast<BaseTaxPage *>(scroll->getCtntWgt());
    QVERIFY(page && page->isBuilt());
    auto *name = page->findChild<QLineEdit *>(QStringLiteral("fld_firstName"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Ann"));

    // Storing the shown page before its lower sections exist stores nothing
    // into them: the return is as opened.
    if (!page->findChild<QWidget *>(QStringLiteral("fld_instalmentsPaid"))) {
        w->saveCurFormDataToDoc();
        QVERIFY(!w->isChanged());
    }
    QCOMPARE(double(t1->instalmentsPaid), 1234.5);

    // The rest follows from the event loop, showing the form.
    QLineEdit *paid = nullptr;
    QTRY_VERIFY((paid = page->findChild<QLineEdit *>(QStringLiteral("fld_instalmentsPaid"))) != nullptr);
    QCOMPARE(paid->text(), QStringLiteral("1,234.50"));
    QStringList declared;
    for (const FieldDecl &d : t1->fieldDecls())
        if (!(d.flags & FD_Hidden))
            declared << QStringLiteral("fld_") + QString::fromUtf8(d.name);
    QTRY_VERIFY(page->findChild<QWidget *>(declared.last()) != nullptr);
    QVERIFY(!w->isChanged());

    // Built in the form's order, so Tab goes down the page: the editors come
    // in the focus chain as the fields are declared.
    QStringList chain;
    QWidget *first = page->findChild<QWidget *>(declared.first());
    QVERIFY(first);
    for (QWidget *f = first; f && chain.size() < declared.size(); f = f->nextInFocusChain()) {
        if (f->objectName().startsWith(QLatin1String("fld_")) && page->isAncestorOf(f))
            chain << f->objectName();
        if (f->nextInFocusChain() == first)
            break;
    }
    QCOMPARE(chain, declared);

    // An edit in a section built late is stored and recalculated like any other.
    // Balance before: the T1's balance owing less nothing paid; 1,234.50 more
    // paid by instalments lowers it by exactly that.
    const double balanceBefore = double(t1->balanceOwing) - double(t1->refund);
    paid->setFocus();
    paid->selectAll();
    QTest::keyClicks(paid, QStringLiteral("2000"));
    QTest::keyClick(paid, Qt::Key_Return);
    QCOMPARE(double(t1->instalmentsPaid), 2000.0);
    const double balanceAfter = double(t1->balanceOwing) - double(t1->refund);
    QCOMPARE(balanceAfter, balanceBefore - (2000.0 - 1234.5));
    QVERIFY(w->isChanged());
}

QTEST_MAIN(TestReturnPages)
#include "tst_returnpages.moc"
