/*
 * Builds family returns in memory, puts them in windows and reads results back. A window test
 * calls startWindowTest first, because the windows read the message script and settings it puts in
 * place. It then makes a family with newSingle or newCoupled and can pass it to openSaved to get a
 * window that already has a file.
 */
#include "ReturnFixtures.h"
#include <QFileInfo>
#include "TestReturnHost.h"
#include "BaseTaxPage.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "DataNewReturnBasic.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "ScrollTaxForm.h"
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
// The names and status go through DataNewReturnBasic into NewData, and one calculation runs before
// the return is handed out. Status 5 matches the button fld_MaritalStatus_5 that
// fillWizardFirstPage clicks.
CFamilyTaxData *ReturnFixtures::newSingle(const QString &first, const QString &last)
{
    DataNewReturnBasic d;
    d.fld_FirstName = CString(first);
    d.fld_LastName = CString(last);
    d.fld_TaxPronv = int(PROV_NR);
    d.fld_MaritalStatus = 5;
    auto *f = new CFamilyTaxData(MODE_NEW_RETURN);
    f->NewData(&d);
    f->Calculate(FROM_NONE, nullptr);
    return f;
}

CFamilyTaxData *ReturnFixtures::newCoupled()
{
    CFamilyTaxData *f = newSingle(QStringLiteral("Ann"), QStringLiteral("Lee"));
    CFamilyTaxData *other = newSingle(QStringLiteral("Bo"), QStringLiteral("Lee"));
    f->CoupleTaxReturn(other);
    // Once coupled, the second return is emptied and deleted, so the caller is left with one
    // family.
    other->FreeData();
    delete other;
    // New slips, forms and notes go to the current person, so the person is switched before each
    // group and set back to the taxpayer at the end.
    f->setCurIndv(CFamilyTaxData::kTaxpayer);
    f->NewSlipData(SLIP_T4, 0, 0);
    STRUCT_SLIPDATA_ITEM_2004 *t5 = f->NewSlipData(SLIP_T5, 0, 0);
    f->ShareTaxSlipWithSpouse(t5->pSlip, 0);
    f->NewFormDataItem(ENUMTYPE_FORM(125), 0, true, 0, true);
    f->NewFormDataItem(ENUMTYPE_FORM(125), 0, true, 0, true);
    f->NewNoteData(0);
    f->setCurIndv(CFamilyTaxData::kSpouse);
    f->NewSlipData(SLIP_T4, 0, 0);
    f->setCurIndv(CFamilyTaxData::kTaxpayer);
    f->Calculate(FROM_NONE, nullptr);
    return f;
}

// Call this before the code that opens the dialog: a modal exec() blocks its caller, but its event
// loop still runs this timer, which looks for a modal widget every 20 ms.
void ReturnFixtures::whenModal(std::function<void(QWidget *)> drive)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, drive]() {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        // Stopped before drive runs, because drive may process events and another tick would start
        // it again on the same widget.
        timer->stop();
        timer->deleteLater();
        drive(w);
    });
    timer->start();
}

// Null when the current tab is not a ScrollTaxForm or its content is not a BaseTaxPage.
BaseTaxPage *ReturnFixtures::shownPage(Form_Return *w)
{
    auto *scroll = qobject_cast<ScrollTaxForm *>(w->tabWidget()->currentWidget());
    auto *page = scroll ? qobject_cast<BaseTaxPage *>(scroll->getCtntWgt()) : nullptr;
    // A window not shown yet has not built its page, a window just shown
    // not all of it.
    if (page)
        page->ensureBuilt();
    return page;
}

QByteArray ReturnFixtures::bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ReturnFixtures::validationFixture(const QString &name)
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/validation/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString ReturnFixtures::resultText(Form_Return *w)
{
    return static_cast<QLabel *>(w->resultLine(1))->text();
}

void ReturnFixtures::startWindowTest(CT1AppConfig &config, const QString &retPath)
{
    CMessageHook::setMode(CMessageHook::Scripted);
    CMessageHook::clearScript();
    CMessageHook::clearShown();
    config.SaveBackup = 0;
    config.RetPath = retPath;
    config.BKColor = QStringLiteral("#d0f1ff");
    config.LeftPaneSize = QStringLiteral("270");
    // The address is passed, not a copy, so config has to stay alive while windows use it.
    AppServices::setConfig(&config);
}

void ReturnFixtures::fillWizardFirstPage(QWidget *wizardPage, const QString &first, const QString &last)
{
    auto *firstEdit = wizardPage->findChild<QLineEdit *>(QStringLiteral("fld_FirstName"));
    auto *lastEdit = wizardPage->findChild<QLineEdit *>(QStringLiteral("fld_LastName"));
    firstEdit->setFocus();
    QTest::keyClicks(firstEdit, first);
    QTest::keyClick(firstEdit, Qt::Key_Tab);
    QTest::keyClicks(lastEdit, last);
    QTest::keyClick(lastEdit, Qt::Key_Tab);
    wizardPage->findChild<QRadioButton *>(QStringLiteral("fld_MaritalStatus_5"))->click();
}

Form_Return *ReturnFixtures::openSaved(TestReturnHost &host, CFamilyTaxData *family, const QString &path)
{
    Form_Return *w = host.presentAReturn(nullptr, family);
    QFileInfo fi(path);
    w->setFilepath(&fi);
    if (w->saveReturnFile(false) != 0)
        qFatal("save failed");
    return w;
}
