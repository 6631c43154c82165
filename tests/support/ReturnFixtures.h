#pragma once
// Returns and helpers the return-window tests share.
#include <QByteArray>
#include <QString>
#include <functional>

class BaseTaxPage;
class CT1AppConfig;
class CFamilyTaxData;
class Form_Return;
class QWidget;
class TestReturnHost;

class ReturnFixtures
{
public:
    // A new single return (jurisdiction 14, single) made as the wizard makes it.
    // Scripted message answers with nothing shown yet, and config (returns in
    // retPath, no backups, the window's default colour and pane width) as the
    // settings the return window reads.
    static void startWindowTest(CT1AppConfig &config, const QString &retPath);
    static CFamilyTaxData *newSingle(const QString &first, const QString &last);
    // A coupled return: the taxpayer with a T4, a T5 shared with the spouse,
    // two T2125s and a note; the spouse with a T4 of her own.
    static CFamilyTaxData *newCoupled();
    // Runs `drive` on the next modal widget once it is shown.
    static void whenModal(std::function<void(QWidget *)> drive);
    // Types the names into the new-return wizard's first page as a user
    // would (each field left with Tab) and picks "Single".
    static void fillWizardFirstPage(QWidget *wizardPage, const QString &first, const QString &last);
    // The page of the current tab, built whole (a window builds a page as it
    // is shown, its lower sections after the first paint).
    static BaseTaxPage *shownPage(Form_Return *w);
    static QByteArray bytesOf(const QString &path);
    // The text of the named fixture of tests/data/validation; empty when it
    // cannot be read.
    static QString validationFixture(const QString &name);
    static QString resultText(Form_Return *w);
    // Presents family in a window of host and saves it as path (the test
    // stops when the save fails).
    static Form_Return *openSaved(TestReturnHost &host, CFamilyTaxData *family, const QString &path);
};
