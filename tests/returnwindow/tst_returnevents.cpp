// The events the pages post to their return window, and a shown form that
// the return drops while it is shown.
#include <QMessageBox>
#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <unistd.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include "AppServices.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DataNewReturnBasic.h"
#include "DlgImportOption_Info.h"
#include "EventForwardEdit.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyEvent.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"
#include "WizardBase.h"

using RF = ReturnFixtures;

class TestReturnEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void refreshAndAddressEvents();
    void forwardEditAsksFirst();
    void shownFormRemovedByCalculation();
    void paneWidthViewModeAndFont();

private:
    CT1AppConfig m_config;
    QTemporaryDir m_dir;
};

void TestReturnEvents::init()
{
    ReturnFixtures::startWindowTest(m_config, m_dir.path());
}

void TestReturnEvents::cleanup()
{
    AppServices::setConfig(nullptr);
}

void TestReturnEvents::refreshAndAddressEvents()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newCoupled());
    auto *t1 = dynamic_cast<TaxData_T1New *>(w->currentForm());
    QVERIFY(t1);
    auto *city = qobject_cast<QLineEdit *>(RF::shownPage(w)->editorFor(QStringLiteral("city")));
    QVERIFY(city);
    t1->city = CString("Halifax");
    QVERIFY(city->text() != QStringLiteral("Halifax"));
    QCoreApplication::postEvent(w, new MyEvent(1013));
    QCoreApplication::sendPostedEvents(w);
    QCOMPARE(city->text(), QStringLiteral("Halifax"));

    // 5001 copies the mailing address into the spouse's return and says so.
    MyEvent copyAddress(5001);
    QCoreApplication::sendEvent(w, &copyAddress);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Mailing address is copied into spouse's return!"));
    auto *spT1 = dynamic_cast<TaxData_T1New *>(w->document()->getNonCurIndvTaxData()->GetFormData(ENUMTYPE_FORM(1), false));
    QCOMPARE(QString(spT1->city.value()), QStringLiteral("Halifax"));

    // A single return copies nothing and shows nothing.
    Form_Return *single = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Cy"), QStringLiteral("Ro")));
    CMessageHook::clearShown();
    MyEvent e5001(5001);
    QVERIFY(QCoreApplication::sendEvent(single, &e5001));
    QVERIFY(CMessageHook::shown().isEmpty());
    // The numbers between the window's own go to the widget and do nothing here.
    for (int type : {1833, 1850, 1870}) {
        MyEvent other(type);
        QCoreApplication::sendEvent(single, &other);
    }
    QVERIFY(CMessageHook::shown().isEmpty());
}

void TestReturnEvents::forwardEditAsksFirst()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Di"), QStringLiteral("Fa")));
    const int forms = w->document()->GetCountOfForm(ENUMTYPE_FORM(0));
    CMessageHook::pushAnswer(QMessageBox::No);
    EventForwardEdit no(9);
    QVERIFY(QCoreApplication::sendEvent(w, &no));
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("Do you want to go to form [")));
    QCOMPARE(w->document()->GetCountOfForm(ENUMTYPE_FORM(0)), forms);
    CMessageHook::pushAnswer(QMessageBox::Yes);
    EventForwardEdit yes(9);
    QVERIFY(QCoreApplication::sendEvent(w, &yes));
    QVERIFY(w->currentForm());
    QCOMPARE(int(w->currentForm()->getType()), 9);
    CMessageHook::pushAnswer(QMessageBox::Yes);
    EventForwardEdit none(0);
    QVERIFY(QCoreApplication::sendEvent(w, &none));
    QCOMPARE(int(w->currentForm()->getType()), 9);
}

void TestReturnEvents::shownFormRemovedByCalculation()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Ho"), QStringLiteral("Ju")));
    STRUCT_FORMDATA_ITEM_2004 *s9 = w->document()->GetFormDataItem(ENUMTYPE_FORM(9), true);
    w->syncFolderView(true, false);
    w->folderView()->ShowItem(FROM_FORM, s9->id);
    QCOMPARE(w->currentForm(), s9->pForm);
    // The form goes behind the window's back, as a calculation step may do.
    w->document()->RemoveFormData(s9->pForm, true, true);
    w->onSignalCalc(nullptr, nullptr);
    QVERIFY(w->currentForm());
    QCOMPARE(int(w->currentForm()->getType()), 1);
    QVERIFY(!w->folderView()->dump().contains(QStringLiteral("Schedule 9")));
    w->saveCurFormDataToDoc(); // stores into the T1, not into the freed form
}


void TestReturnEvents::paneWidthViewModeAndFont()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Lu"), QStringLiteral("Ma")));
    host.resize(1100, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *splitter = w->findChild<QSplitter *>(QStringLiteral("splitter"));
    QCOMPARE(splitter->sizes().value(0), 270); // the LeftPaneSize setting
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    QCOMPARE(w->setLeftpaneWidth(5), 1); // out of range: the default
    QCOMPARE(splitter->sizes().value(0), 270);
    QCOMPARE(splitter->sizes().value(0) + splitter->sizes().value(1), total);
    QCOMPARE(w->toggleViewMode(), 0);
    QVERIFY(splitter->sizes().value(0) < 11);
    QCOMPARE(w->toggleViewMode(), 1);
    QCOMPARE(splitter->sizes().value(0), 270);
    w->saveLeftPaneSize();
    QCOMPARE(QString(m_config.LeftPaneSize), QStringLiteral("270"));

    CTaxData_Form *shown = w->currentForm();
    w->changeFontSize(14);
    QCOMPARE(w->currentForm(), shown);
    QVERIFY(w->folderView()->styleSheet().contains(QStringLiteral("font-size:14pt")));
    // The rebuilt page's editors are at the new size.
    QWidget *name = RF::shownPage(w)->editorFor(QStringLiteral("firstName"));
    QVERIFY(name);
    name->ensurePolished();
    QCOMPARE(name->font().pointSize(), 14);
}

QTEST_MAIN(TestReturnEvents)
#include "tst_returnevents.moc"
