/*
 * Drives form pages, wizard pages, lists and dialogs with key presses and mouse clicks, then
 * checks both what the editors show and what the data objects hold. Small form and wizard classes
 * defined here give the pages known fields. An edit goes from the editor into its field and then
 * raises signalCalc or a recalculation; a refresh goes the other way and must signal nothing.
 * Dialogs answer through CMessageHook, whose mode and queues are shared by all tests, so they are
 * reset before each one. Tests that depend on focus or layout wait for their window first.
 */
#include <QMessageBox>
#include <QtTest>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CFormFactory.h"
#include "FormTypes.h"
#include "MyDataStream.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CMessageHook.h"
#include "CStringField.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxData_Sch5.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T777New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"
#include "dlgGeneralInput.h"

namespace {
// A small income form: identity, income lines with a calculated total, and
// two questions.
class IncomeForm : public CTaxData_Form
{
public:
    // The members are declared further down but are constructed before this body runs, so their
    // references can be handed to addField. Each field belongs to the section begun last, and the
    // page turns the three sections into three group boxes. The kind is a parameter so that the
    // same fields can also be tried as a slip.
    explicit IncomeForm(int kind = FROM_FORM) : CTaxData_Form(kind, 250)
    {
        beginSection("Identification");
        addField(m_first, "FirstName", "", "First name");
        addField(m_sin, "SIN", "", "Social insurance number");
        addField(m_birth, "BirthDate", "", "Date of birth (year/month/day)");
        addField(m_password, "FilePassword", "", "Password for this return file", FD_Password);
        addField(m_internal, "InternalCode", "", "Internal code", FD_Hidden);
        beginSection("Total income");
        addField(m_income, "EmploymentIncome", "10100", "Employment income (box 14 of all T4 slips)");
        // This label is long enough to need more than one line at the window width used in
        // pageFitsTheWindowWidth, which checks that it wraps. The field also takes the negative
        // amount in editStoresAndSignalsOnce.
        addField(m_rental, "RentalIncome", "12600",
                 "Net rental income from real estate in Canada, after capital cost allowance and the "
                 "share of the expenses of co-owners, as shown on your statement of real estate rentals",
                 FD_Signed);
        addField(m_total, "TotalIncome", "15000", "Total income", FD_Calculated);
        beginSection("Questions");
        addField(m_resident, "Resident", "", "Were you a resident of Canada at any time in 2024?");
        addField(m_count, "Dependants", "", "Number of dependants");
    }
    // The tests call this themselves, directly or from a slot on signalCalc, in the role of the
    // return window.
    void Calculate() override { m_total = m_income.value() + m_rental.value(); }

    CStringField m_first, m_sin, m_password;
    CDateField m_birth;
    CIntField m_internal, m_count;
    CFloatField m_income, m_rental, m_total;
    CBoolField m_resident;
};

// Its single field is hidden, so pagesOnlyWhereFieldsShow can check that no page at all is made
// for it.
class HiddenOnlyForm : public CTaxData_Form
{
public:
    HiddenOnlyForm() : CTaxData_Form(FROM_FORM, 251)
    {
        beginSection("Internal");
        addField(m_code, "Code", "", "Code", FD_Hidden);
    }
    CIntField m_code;
};

// A wizard data object: names with and without the binding prefix, and a
// display amount that follows from the typed one.
class WizardData : public CWSBaseData
{
public:
    // Amount and Count are declared without the fld_ prefix although their widgets carry it, so
    // binding has to match both spellings. Note has no widget of a matching name and relies on an
    // explicit pairing.
    WizardData()
    {
        beginSection("");
        addField(m_name, "fld_Name", "", "Name");
        addField(m_amount, "Amount", "", "Amount");
        addField(m_double, "fld_Double", "", "Twice the amount");
        addField(m_agree, "fld_Agree", "", "Agree");
        addField(m_choice, "fld_Choice", "", "Choice");
        addField(m_prov, "fld_Prov", "", "Jurisdiction");
        addField(m_dob, "fld_Dob", "", "Date of birth");
        addField(m_count, "Count", "", "Count");
        addField(m_note, "Note", "", "Note");
        // -1 stands for no choice made, since 0 is already the number of the first radio button.
        m_choice = -1;
    }
    // Counts its calls so that a test can tell one recalculation per change from none or several,
    // and derives the doubled amount that the page must then show again.
    int Calculate() override
    {
        ++calls;
        m_double = 2 * m_amount.value();
        return 0;
    }
    int calls = 0;
    CStringField m_name, m_note;
    CFloatField m_amount, m_double;
    CBoolField m_agree;
    CIntField m_choice, m_prov, m_count;
    CDateField m_dob;
};

class WizardTestPage : public PpgWizardPage
{
public:
    // The page keeps working on the data object it is given, so that object must outlive it; the
    // tests declare the data before the wizard or delete the page first.
    explicit WizardTestPage(WizardData *data) : PpgWizardPage(data, nullptr, nullptr)
    {
        setTitle(QStringLiteral("Tax payer's basic information"));
        auto *form = new QFormLayout(this);
        auto *name = new StringLineEdit(this);
        // Binding finds a widget by its object name, so renaming one here without its field breaks
        // the link between them.
        name->setObjectName("fld_Name");
        form->addRow("Name", name);
        auto *amount = new DoubleLineEdit(this);
        amount->setObjectName("fld_Amount");
        form->addRow("Amount", amount);
        auto *dbl = new DoubleLineEdit(this);
        dbl->setObjectName("fld_Double");
        // Disabled because the amount is only for display: it is calculated, not typed.
        dbl->setEnabled(false);
        form->addRow("Twice the amount", dbl);
        auto *agree = new StyledCheckBox("I agree", this);
        agree->setObjectName("fld_Agree");
        form->addRow(QString(), agree);
        // Ids are left to the group (-2, -3, ...): binding gives each button
        // the number its name ends with.
        auto *group = new QButtonGroup(this);
        group->setObjectName("fld_Choice");
        auto *row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto *r = new QRadioButton(QStringLiteral("Option %1").arg(i), this);
            // The digits at the end of the name are the value stored when this button is chosen.
            r->setObjectName(QStringLiteral("fld_Choice_%1").arg(i));
            group->addButton(r);
            row->addWidget(r);
        }
        form->addRow("Choice", row);
        auto *prov = new CT1ComboBox(this);
        prov->setObjectName("fld_Prov");
        form->addRow("Tax province", prov);
        auto *dob = new StyledDateEdit(this);
        dob->setObjectName("fld_Dob");
        form->addRow("Date of birth", dob);
        auto *count = new QSpinBox(this);
        count->setObjectName("fld_Count");
        form->addRow("Count", count);
        // Not named by the rule: bound only by an explicit pairing.
        note = new QLineEdit(this);
        note->setObjectName("edtNote");
        form->addRow("Note", note);
    }
    // The order matters: the base class first binds every widget whose name matches a field, then
    // the unmatched editor is paired by hand, and the list is loaded last so that its first
    // selection arrives through a binding that already exists.
    void AssociateFormData() override
    {
        PpgWizardPage::AssociateFormData();
        bindWidget(note, static_cast<WizardData *>(getData())->field("Note"));
        // Loading after binding: the item the loading selects reaches the field.
        findChild<CT1ComboBox *>("fld_Prov")->LoadProvForNonResi();
    }
    QLineEdit *note;
};

// Looks up a descendant of any depth by type and object name. A missing name gives a warning with
// that name and a null result, which makes a renamed widget easier to track down than a bare
// crash.
template <typename T> T *child(QObject *o, const char *name)
{
    // A page builds its rows on first use.
    if (auto *page = qobject_cast<BaseTaxPage *>(o))
        page->ensureBuilt();
    // Runs after ensureBuilt, because a page that has not built its rows yet has no editors to
    // find.
    T *w = o->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// Screenshots are saved only when CORVELLA_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh).
void saveShot(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Creates missing parent folders too and does nothing when the folder is already there.
    QDir().mkpath(dir);
    // Lets pending layout and paint events run, so the picture shows the widget in its final
    // state.
    QCoreApplication::processEvents();
    // A failed save marks the running test as failed but returns only from this helper; the test
    // goes on.
    QVERIFY(w->grab().save(dir + QLatin1Char('/') + QLatin1String(name)));
}

// Returns the page only when the form made exactly one, and null otherwise, which callers check
// with QVERIFY. The page is created without a parent, so the caller keeps it in a unique_ptr,
// deletes it, or hands it to a scroll area.
BaseTaxPage *onlyPage(CTaxData_Form &form)
{
    std::list<BaseTaxPage *> pages;
    form.CreatePages(pages, nullptr);
    return pages.size() == 1 ? pages.front() : nullptr;
}

// Finds the modal dialog once it runs and hands it to act.
void whenModal(std::function<void(QWidget *)> act)
{
    // Call this before exec(): the timer fires once the dialog's own event loop is running, and
    // QTRY_VERIFY then polls until a modal widget is active. If none appears, the lambda returns
    // before act runs. The action has to close the dialog, or exec() would not return, and
    // whatever it captures by reference must live until then.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        act(QApplication::activeModalWidget());
    });
}
}

class TestPages : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs a slot of this name before every test function and again before every data row.
    // In scripted mode dialogs take queued answers instead of waiting for a user, and clearing
    // both lists stops leftovers of an earlier test from being counted.
    void init()
    {
        CMessageHook::setMode(CMessageHook::Scripted);
        CMessageHook::clearScript();
        CMessageHook::clearShown();
    }

    void editStoresAndSignalsOnce_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("typed");
        // A QVariant lets one column hold a double, an int or a string, and it can be compared
        // directly with the value the form reports.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount") << "EmploymentIncome" << "52000.25" << QVariant(52000.25) << "52,000.25";
        // Separators are dropped for storing and put back for showing, with two decimals: -1,250.5
        // is stored as -1250.5 and shown as -1,250.50.
        QTest::newRow("amount with separators") << "RentalIncome" << "-1,250.5" << QVariant(-1250.5) << "-1,250.50";
        QTest::newRow("whole number") << "Dependants" << "3" << QVariant(3) << "3";
        QTest::newRow("text") << "FirstName" << "Ann Lee" << QVariant(QStringLiteral("Ann Lee")) << "Ann Lee";
    }
    // Follows one edit from typing to storing and requires exactly one signal for it, as the
    // return window recalculates on each one.
    void editStoresAndSignalsOnce()
    {
        QFETCH(QString, role);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        IncomeForm form;
        std::unique_ptr<BaseTaxPage> page(onlyPage(form));
        QVERIFY(page);
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // The spy is attached after the page was filled and shown, so it counts only what the edit
        // causes.
        QSignalSpy spy(page.get(), &BaseTaxPage::signalCalc);
        auto *edit = qobject_cast<QLineEdit *>(page->editorFor(role));
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), "fld_" + role);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(spy.count(), 0); // nothing is stored while typing
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        // The signal carries the form and the very field that changed, so the receiver need not
        // search for what was edited.
        QCOMPARE(spy.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&form));
        QCOMPARE(spy.at(0).at(1).value<CField *>(), form.field(role));
        QCOMPARE(form.value(role), stored);
        QCOMPARE(edit->text(), shown);
        // Leaving the editor with nothing changed stores and signals nothing more.
        page->editorFor("SIN")->setFocus();
        // Losing the focus and pressing Return can each end an edit. Both happen here with the
        // text unchanged, and the count must stay at 1.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
    }

    // Joins page, calculation and refresh in one loop. The refresh runs inside the signal's own
    // handler, so if it raised a signal itself the count of calculations would grow or the loop
    // would not end.
    void tickAndRefreshLikeTheWindow()
    {
        IncomeForm form;
        std::unique_ptr<BaseTaxPage> page(onlyPage(form));
        QVERIFY(page);
        // As the return window does: recalculate, then refresh every page.
        int calcs = 0;
        // Passing the page as the context object as well ends the connection together with the
        // page that the lambda uses.
        connect(page.get(), &BaseTaxPage::signalCalc, page.get(), [&](CTaxData_Form *f, CField *) {
            ++calcs;
            f->Calculate();
            page->refreshFromForm();
        });
        page->syncData();
        page->show();
        auto *box = qobject_cast<QCheckBox *>(page->editorFor("Resident"));
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(calcs, 1);
        QVERIFY(form.m_resident.value());

        auto *income = qobject_cast<QLineEdit *>(page->editorFor("EmploymentIncome"));
        income->setFocus();
        QTest::keyClicks(income, "1000");
        QTest::keyClick(income, Qt::Key_Return);
        QCOMPARE(calcs, 2);
        // Nobody typed into this editor: the total got here through the calculation and the
        // refresh in the handler above.
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor("TotalIncome"))->text(), "1,000.00");

        // A change made elsewhere shows after a refresh, which signals nothing.
        QSignalSpy spy(page.get(), &BaseTaxPage::signalCalc);
        // Writing to the fields directly bypasses the editors, so the page goes on showing the old
        // values until it is refreshed. Calculate comes first, or the refresh would show a total
        // that does not match the new income.
        form.m_income = 7;
        form.m_resident = false;
        form.m_birth = QDate(1950, 3, 4);
        form.m_first = "Bo";
        form.Calculate();
        page->refreshFromForm();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(income->text(), "7.00");
        QVERIFY(!box->isChecked());
        QCOMPARE(qobject_cast<StyledDateEdit *>(page->editorFor("BirthDate"))->dateValue(), QDate(1950, 3, 4));
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor("FirstName"))->text(), "Bo");
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor("TotalIncome"))->text(), "7.00");
        // An editable zero is blank, a calculated one shows.
        form.m_income = 0;
        form.Calculate();
        page->refreshFromForm();
        QCOMPARE(income->text(), QString());
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor("TotalIncome"))->text(), "0.00");
    }

    // Checks what each declaration flag does to the page: calculated fields are read-only, hidden
    // ones have no editor or label, and passwords are masked.
    void editorsFollowTheDeclarations()
    {
        IncomeForm form;
        // Set by hand, with no calculation in this test, so the 99 can change only if the page
        // wrongly writes to the field.
        form.m_total = 99;
        form.m_password = "pw";
        std::unique_ptr<BaseTaxPage> page(onlyPage(form));
        QVERIFY(page);
        page->syncData();
        page->show();
        // The form sets no title, so the page names itself by the type number 250 passed to the
        // base constructor.
        QCOMPARE(page->getTitle(), "Form 250");
        QCOMPARE(page->getForm(), static_cast<CTaxData_Form *>(&form));

        auto *total = qobject_cast<QLineEdit *>(page->editorFor("TotalIncome"));
        QVERIFY(total && total->isReadOnly());
        // Shaded: the page rules give calculated editors their own background.
        const QImage shot = total->grab().toImage();
        // Reads one pixel, 4 in from the left edge at half height, from a picture of the widget,
        // because style sheet colours need not appear in the palette.
        QCOMPARE(shot.pixelColor(4, shot.height() / 2), QColor(0xe9, 0xee, 0xf3));
        QSignalSpy spy(page.get(), &BaseTaxPage::signalCalc);
        // Key presses on a read-only editor must neither change the field nor signal, even with
        // the focus on it.
        total->setFocus();
        QTest::keyClicks(total, "5");
        QTest::keyClick(total, Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(form.m_total.value(), 99.0);

        QVERIFY(!page->editorFor("InternalCode"));
        QVERIFY(!page->findChild<QLabel *>("label_InternalCode"));
        auto *pw = qobject_cast<QLineEdit *>(page->editorFor("FilePassword"));
        QVERIFY(pw);
        QCOMPARE(pw->echoMode(), QLineEdit::Password);
        QVERIFY(pw->displayText() != "pw");

        QCOMPARE(child<QLabel>(page.get(), "line_EmploymentIncome")->text(), "Line 10100");
        QCOMPARE(child<QLabel>(page.get(), "label_EmploymentIncome")->text(),
                 "Employment income (box 14 of all T4 slips)");
        QVERIFY(qobject_cast<DoubleLineEdit *>(page->editorFor("EmploymentIncome")));
        QVERIFY(qobject_cast<StyledDateEdit *>(page->editorFor("BirthDate")));
        QVERIFY(qobject_cast<StyledCheckBox *>(page->editorFor("Resident")));
        // findChildren lists the boxes in the order they were created, which is the order of the
        // sections, so index 1 is the income section.
        const auto boxes = page->findChildren<QGroupBox *>();
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes.at(1)->title(), "Total income");

        // Storing the page takes every editor but the calculated ones.
        qobject_cast<QLineEdit *>(page->editorFor("FirstName"))->setText("Eve");
        qobject_cast<StyledDateEdit *>(page->editorFor("BirthDate"))->setDateValue(QDate(1960, 1, 2));
        // A read-only editor still accepts text from code. The 1.00 differs from the field's 99,
        // so storing this editor by mistake would show.
        total->setText("1.00");
        page->storeToForm();
        QCOMPARE(QString(form.m_first.value()), "Eve");
        QCOMPARE(form.m_birth.value(), QDate(1960, 1, 2));
        QCOMPARE(form.m_total.value(), 99.0);
        // The stored password is the real text and not the masking characters on display.
        QCOMPARE(QString(form.m_password.value()), "pw");
        // A blank date gives back no date.
        qobject_cast<StyledDateEdit *>(page->editorFor("BirthDate"))->setDateValue(QDate());
        page->storeToForm();
        QVERIFY(!form.m_birth.value().isValid());
    }

    void closingWithAnEditInProgress()
    {
        // The window deletes its pages while an editor may still hold the
        // focus; the editor's last edit signal must not reach a page in
        // destruction.
        IncomeForm form;
        // Receives the signal in place of the page and outlives it, so a signal sent while the
        // page is being destroyed would still be counted.
        QObject watcher;
        int calcs = 0;
        auto *page = onlyPage(form);
        QVERIFY(page);
        connect(page, &BaseTaxPage::signalCalc, &watcher, [&] { ++calcs; });
        page->syncData();
        page->show();
        page->activateWindow();
        // An editor gets the keyboard focus only in an active window, and without the focus the
        // deletion below would have no edit to interrupt.
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto *edit = qobject_cast<QLineEdit *>(page->editorFor("EmploymentIncome"));
        edit->setFocus();
        QTest::keyClicks(edit, "9");
        QVERIFY(edit->hasFocus());
        // The editor is destroyed with focus and an unfinished 9 in it. That edit is dropped:
        // nothing may be stored or signalled from here on.
        delete page;
        QCOMPARE(calcs, 0);

        // A page shown on its own binds when it is first shown.
        WizardData data;
        data.m_name = "Ann";
        auto *wpage = new WizardTestPage(&data);
        wpage->show();
        wpage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wpage));
        auto *name = child<QLineEdit>(wpage, "fld_Name");
        QCOMPARE(name->text(), "Ann");
        name->setFocus();
        QTest::keyClicks(name, "Zed");
        // Binding and showing the page may already have calculated, so counting starts afresh just
        // before the deletion.
        data.calls = 0;
        delete wpage;
        QCOMPARE(data.calls, 0);
        // The unfinished text is gone and the field keeps the name it had before.
        QCOMPARE(QString(data.m_name.value()), "Ann");
    }

    void pagePostsToItsWindow()
    {
        // Overrides event() to note the number of each event it receives, which is enough to see
        // custom events arrive without a real window.
        struct Target : QObject
        {
            QList<int> types;
            bool event(QEvent *e) override
            {
                types << int(e->type());
                return true;
            }
        } target;
        IncomeForm form;
        BaseTaxPage page(&form, "T1");
        // With no target set the page reports false. The events are made with new because posting
        // hands an event over to Qt, which deletes it after delivery.
        QVERIFY(!page.postToReturnWindow(new QEvent(QEvent::Type(1013))));
        page.setEventTarget(&target);
        QVERIFY(page.postToReturnWindow(new QEvent(QEvent::Type(1873))));
        // The event is posted, not sent, so the target sees it only once the event loop runs. Code
        // after the call can finish before the window reacts.
        QVERIFY(target.types.isEmpty()); // delivered by the event loop
        QCoreApplication::processEvents();
        QCOMPARE(target.types, QList<int>{1873});
    }

    // Takes the same values through three routes, a binary record, a direct copy and text, and
    // compares the results field by field.
    void dataObjectRecordAndTexts()
    {
        WizardData a;
        a.m_name = "Ann";
        a.m_amount = 12.5;
        a.m_choice = 1;
        a.m_dob = QDate(1980, 1, 1);
        QByteArray bytes;
        {
            // The inner block ends the writing stream before another stream reads the same bytes.
            MyDataStream out(&bytes, true);
            QVERIFY(a.Serialize(out));
        }
        WizardData b;
        MyDataStream in(&bytes, false);
        QVERIFY(b.Serialize(in));
        QVERIFY(!b.fieldsDiffer(a));
        WizardData c;
        c.copyFrom(a);
        QVERIFY(!c.fieldsDiffer(a));

        CString text;
        a.writeToString(text);
        // The text form has one name=value line for each field, using the name as declared, and
        // amounts carry two decimals.
        QVERIFY(text.contains("fld_Name=Ann\n"));
        QVERIFY(text.contains("Amount=12.50\n"));
        // Unknown names are skipped; a value the field cannot take leaves it.
        std::map<std::string, CString> values{{"Count", CString("7")}, {"fld_Choice", CString("x")}, {"Nope", CString("1")}};
        QVERIFY(!b.readFromStringMap(values));
        // One refused value does not hold back the rest: Count takes its 7 while fld_Choice keeps
        // the 1 that came with the record.
        QCOMPARE(b.m_count.value(), 7);
        QCOMPARE(b.m_choice.value(), 1);
    }

    void pagesOnlyWhereFieldsShow()
    {
        HiddenOnlyForm hidden;
        std::list<BaseTaxPage *> pages;
        hidden.CreatePages(pages, nullptr);
        QVERIFY(pages.empty());

        // The same fields built as a slip: the number beside an amount is then called a box and
        // not a line.
        IncomeForm slip(FROM_SLIP);
        std::unique_ptr<BaseTaxPage> page(onlyPage(slip));
        QVERIFY(page);
        QCOMPARE(child<QLabel>(page.get(), "line_EmploymentIncome")->text(), "Box 10100");
    }

    // Rebuilds the width the page gets in practice. The tree takes 300 of the 1280 pixels, so
    // fewer than 980 are left for the tab with its frame and scroll bar.
    void pageFitsTheWindowWidth()
    {
        // The return window at 1280 x 800: tree on the left, the page's tab on
        // the right, the page style the window gives every page.
        IncomeForm form;
        form.FillTestValues();
        form.Calculate();
        QWidget window;
        window.resize(1280, 800);
        auto *lay = new QHBoxLayout(&window);
        auto *tree = new QTreeWidget(&window);
        tree->setHeaderHidden(true);
        for (const char *t : {"Start", "Tax Slips", "Brisk Wizard", "Tax Notes", "Tax Forms", "Result"})
            tree->addTopLevelItem(new QTreeWidgetItem(QStringList(QString::fromLatin1(t))));
        tree->setFixedWidth(300);
        lay->addWidget(tree);
        auto *tabs = new QTabWidget(&window);
        lay->addWidget(tabs, 1);
        BaseTaxPage *page = onlyPage(form);
        QVERIFY(page);
        page->setStyleSheet("QWidget {font-size: 12pt;margin-top: 1px;margin-bottom: 1px;}");
        // The scroll area takes the page as its content, so the page is not wrapped in a
        // unique_ptr here.
        auto *scroll = new ScrollTaxForm("#F2F5EC", &window, page);
        QCOMPARE(scroll->getCtntWgt(), static_cast<QWidget *>(page));
        tabs->addTab(scroll, page->getTitle());
        page->syncData();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll sideways, so the content fits the
        // viewport.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        const int right = scroll->viewport()->width();
        // Checks each editor's right edge as well, in page coordinates. Hidden editors have no
        // useful position, and the line edit inside a spin box or date box is a part of that box.
        for (QLineEdit *e : page->findChildren<QLineEdit *>()) {
            if (!e->isVisible() || e->parent()->inherits("QAbstractSpinBox"))
                continue;
            QVERIFY2(e->mapTo(page, QPoint(e->width(), 0)).x() <= right, qPrintable(e->objectName()));
        }
        auto *longLabel = child<QLabel>(page, "label_RentalIncome");
        // More than one and a half times the font height means that the label takes at least two
        // lines.
        QVERIFY(longLabel->height() > longLabel->fontMetrics().height() * 1.5); // wrapped
        // An invalid colour name must be refused and leave the earlier colour in place.
        scroll->setBKColor("not a colour");
        QCOMPARE(scroll->getBKColor(), "#F2F5EC");
        saveShot(&window, "form_page.png");
    }

    // Repeats the width and editing checks with the real T1 form, whose many more rows have to fit
    // beside the same tree.
    void t1PageEditsRefreshesAndFits()
    {
        TaxData_T1New t1;
        t1.firstName = "Ann";
        QWidget window;
        window.resize(1280, 800);
        auto *lay = new QHBoxLayout(&window);
        auto *tree = new QTreeWidget(&window);
        tree->setHeaderHidden(true);
        for (const char *t : {"Start", "Tax Slips", "Brisk Wizard", "Tax Notes", "Tax Forms", "Result"})
            tree->addTopLevelItem(new QTreeWidgetItem(QStringList(QString::fromLatin1(t))));
        tree->setFixedWidth(300);
        lay->addWidget(tree);
        auto *tabs = new QTabWidget(&window);
        lay->addWidget(tabs, 1);
        BaseTaxPage *page = onlyPage(t1);
        QVERIFY(page);
        auto *scroll = new ScrollTaxForm("#F2F5EC", &window, page);
        tabs->addTab(scroll, page->getTitle());
        page->syncData();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);

        QSignalSpy spy(page, &BaseTaxPage::signalCalc);
        auto *edit = qobject_cast<QLineEdit *>(page->editorFor("employmentIncome"));
        QVERIFY(edit);
        // Brings the editor into the viewport first, as a user would have to before typing into
        // it.
        scroll->ensureWidgetVisible(edit);
        edit->setFocus();
        QTest::keyClicks(edit, "48000");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(t1.employmentIncome.value(), 48000.0);

        // What the calculation writes is shown read-only after a refresh, with no signal.
        t1.totalIncome = 48000.0;
        page->refreshFromForm();
        QCOMPARE(spy.count(), 1);
        auto *total = qobject_cast<QLineEdit *>(page->editorFor("totalIncome"));
        QVERIFY(total);
        QVERIFY(total->isReadOnly());
        QCOMPARE(total->text(), QString("48,000.00"));
        // Moves back to the top, since reaching the income editor may have scrolled the page and
        // the picture should show its start.
        scroll->verticalScrollBar()->setValue(0);
        saveShot(&window, "t1_page.png");
    }

    // Follows one wizard page through its life: binding, showing, storing each change, refreshing
    // from the data and storing again when it is left. The checks build on one another, so the
    // expected call counts depend on this order.
    void wizardPageBindsShowsAndStores()
    {
        WizardData data;
        data.m_name = "Ann";
        data.m_dob = QDate(1980, 1, 1);
        data.m_count = 2;
        WizardBase wizard(nullptr, "Create a new tax return");
        auto *page = new WizardTestPage(&data);
        QCOMPARE(wizard.addPage(page), 0);
        // A second page gives Next somewhere to go, which the last part of the test needs.
        wizard.addPage(new QWizardPage);
        wizard.initUI(700, 470);
        wizard.show();
        wizard.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        QCOMPARE(wizard.windowTitle(), "Create a new tax return");
        // Eight widgets are bound by name, with the radio buttons counted once through their
        // group, and the note editor is paired by hand: 8 + 1 = 9.
        QCOMPARE(page->boundCount(), 9);

        // The list loaded after binding has put its first code into the field.
        QCOMPARE(data.m_prov.value(), int(PROV_NR));
        auto *prov = child<CT1ComboBox>(page, "fld_Prov");
        QCOMPARE(prov->count(), 3);
        QCOMPARE(prov->GetCurSelData(), int(PROV_NR));
        // Fields are shown; -1 checks no radio button.
        QCOMPARE(child<QLineEdit>(page, "fld_Name")->text(), "Ann");
        QCOMPARE(child<StyledDateEdit>(page, "fld_Dob")->dateValue(), QDate(1980, 1, 1));
        QCOMPARE(child<QSpinBox>(page, "fld_Count")->value(), 2);
        auto *group = child<QButtonGroup>(page, "fld_Choice");
        QCOMPARE(group->checkedId(), -1);
        // Binding has replaced the negative id the group assigned itself with the 2 at the end of
        // the button's name, so checkedId can be stored as it is.
        QCOMPARE(group->id(child<QRadioButton>(page, "fld_Choice_2")), 2);

        // Each change stores its value, calculates once and shows the fields again.
        data.calls = 0;
        auto *radio2 = child<QRadioButton>(page, "fld_Choice_2");
        // Clicks 8 pixels from the left, on the round indicator. The button may be stretched by
        // its row, and its centre could then lie beyond the part that reacts to the mouse.
        QTest::mouseClick(radio2, Qt::LeftButton, {}, QPoint(8, radio2->height() / 2));
        QCOMPARE(data.m_choice.value(), 2);
        QCOMPARE(data.calls, 1);
        auto *amount = child<QLineEdit>(page, "fld_Amount");
        amount->setFocus();
        QTest::keyClicks(amount, "12.5");
        QTest::keyClick(amount, Qt::Key_Tab); // Return would press Next
        QCOMPARE(data.m_amount.value(), 12.5);
        QCOMPARE(data.calls, 2);
        // 2 x 12.5 = 25, shown because the page displays its fields again after each calculation.
        QCOMPARE(child<QLineEdit>(page, "fld_Double")->text(), "25.00");
        auto *agree = child<QCheckBox>(page, "fld_Agree");
        QTest::mouseClick(agree, Qt::LeftButton, {}, QPoint(8, agree->height() / 2));
        QVERIFY(data.m_agree.value());
        QCOMPARE(data.calls, 3);
        prov->SetCurSelData(PROV_NR_217);
        QCOMPARE(data.m_prov.value(), int(PROV_NR_217));
        child<QSpinBox>(page, "fld_Count")->setValue(5);
        QCOMPARE(data.m_count.value(), 5);
        // Two more than the 3 before: one for the new list selection and one for the spin box,
        // although both were changed from code and not by mouse or keyboard.
        QCOMPARE(data.calls, 5);
        saveShot(&wizard, "wizard_page.png");

        // A refresh from the data shows changes and stores nothing.
        data.m_choice = 0;
        data.m_name = "Bo";
        page->GetDataFromDoc();
        QCOMPARE(group->checkedId(), 0);
        QCOMPARE(data.calls, 5);
        data.m_choice = -1;
        data.m_prov = 99; // no item carries it: nothing is selected, the field keeps it
        page->GetDataFromDoc();
        QCOMPARE(group->checkedId(), -1);
        QCOMPARE(prov->currentIndex(), -1);
        QCOMPARE(data.m_prov.value(), 99);
        QCOMPARE(data.calls, 5);
        // Gives the group a real choice again, so that storing on leaving the page has a button to
        // read.
        data.m_choice = 0;
        page->GetDataFromDoc();

        // Leaving the page stores what was typed without an editing signal,
        // the explicitly paired editor included.
        child<StyledDateEdit>(page, "fld_Dob")->setDateValue(QDate(1975, 6, 30));
        // Text set from code does not finish an edit, so the new name is still missing from the
        // data until the page is left.
        child<QLineEdit>(page, "fld_Name")->setText("Cy");
        page->note->setText("paired");
        QCOMPARE(wizard.currentId(), 0);
        // Moving on stores the whole page first, and the wizard changes to page 1 only if the page
        // lets it go.
        wizard.next();
        QCOMPARE(wizard.currentId(), 1);
        QCOMPARE(QString(data.m_name.value()), "Cy");
        QCOMPARE(QString(data.m_note.value()), "paired");
        QCOMPARE(data.m_dob.value(), QDate(1975, 6, 30));
        QCOMPARE(data.m_choice.value(), 0);
        QCOMPARE(data.m_double.value(), 25.0); // display amounts are never stored
    }


    // List editors show a name but store its code. The test checks both directions, and that a
    // code without a name survives being shown and stored.
    void choicesStoreTheCodeAndShowItsName()
    {
        TaxData_T1New t1;
        t1.maritalStatus = 5;
        t1.citizenshipAnswer = 0;
        std::unique_ptr<BaseTaxPage> page(onlyPage(t1));
        QVERIFY(page);
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto *marital = qobject_cast<QComboBox *>(page->editorFor("maritalStatus"));
        QVERIFY(marital);
        QCOMPARE(marital->currentText(), "Single");
        // The list runs -1 (none), 0 married ... 5 single: one step up from
        // single is separated, code 4.
        QSignalSpy spy(page.get(), &BaseTaxPage::signalCalc);
        // The key needs the focus, and one press of Up moves one item, which counts as one
        // finished edit with one signal.
        marital->setFocus();
        QTest::keyClick(marital, Qt::Key_Up);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(t1.maritalStatus.value(), 4);

        // The return's questions: 1 yes, 2 no.
        auto *citizen = qobject_cast<QComboBox *>(page->editorFor("citizenshipAnswer"));
        QVERIFY(citizen);
        QCOMPARE(citizen->currentText(), QString());
        citizen->setFocus();
        // The answer starts at 0, shown as blank. The first press gives 1 for yes and the second 2
        // for no.
        QTest::keyClick(citizen, Qt::Key_Down);
        QTest::keyClick(citizen, Qt::Key_Down);
        QCOMPARE(t1.citizenshipAnswer.value(), 2);
        // The foreign-property question is stored as 0 for yes.
        t1.foreignPropertyAnswer = 1;
        // A yes/no flag is a check box storing 1 or 0.
        auto *amended = qobject_cast<QCheckBox *>(page->editorFor("amendedFlag"));
        QVERIFY(amended);
        QTest::mouseClick(amended, Qt::LeftButton, {}, amended->rect().center());
        QCOMPARE(t1.amendedFlag.value(), 1);

        // Another page of the same form (a reload) shows the names.
        t1.provinceOfResidence = PROV_NR_217;
        t1.maritalStatus = 9; // no name: shown as its number and kept
        // A new page has only the form to go by, so the names it shows must come from the stored
        // codes and not from earlier selections.
        std::unique_ptr<BaseTaxPage> again(onlyPage(t1));
        again->syncData();
        QCOMPARE(qobject_cast<QComboBox *>(again->editorFor("maritalStatus"))->currentText(), "9");
        QCOMPARE(qobject_cast<QComboBox *>(again->editorFor("citizenshipAnswer"))->currentText(), "No");
        QCOMPARE(qobject_cast<QComboBox *>(again->editorFor("foreignPropertyAnswer"))->currentText(), "No");
        QCOMPARE(qobject_cast<QComboBox *>(again->editorFor("provinceOfResidence"))->currentText(),
                 "Non-resident electing under section 217");
        QVERIFY(qobject_cast<QCheckBox *>(again->editorFor("amendedFlag"))->isChecked());
        // Storing an untouched page must not turn the unnamed code 9 into a blank or into the
        // nearest entry.
        again->storeToForm();
        QCOMPARE(t1.maritalStatus.value(), 9);
        QCOMPARE(t1.amendedFlag.value(), 1);
        // The same names for the tree and printouts.
        QCOMPARE(FieldChoices::displayText(t1, *t1.findDecl("citizenshipAnswer")), "No");
        QCOMPARE(FieldChoices::displayText(t1, *t1.findDecl("provinceOfResidence")),
                 "Non-resident electing under section 217");

        // The T4's province of employment is a list of the provinces (code 9 Ontario).
        TaxData_Slip_T4 t4;
        t4.province = PROV_ON;
        std::unique_ptr<BaseTaxPage> slip(onlyPage(t4));
        slip->syncData();
        auto *prov = qobject_cast<QComboBox *>(slip->editorFor("province"));
        QVERIFY(prov);
        QCOMPARE(prov->currentText(), "Ontario");
        QCOMPARE(prov->count(), 14); // none and the 13 provinces and territories
        QVERIFY(qobject_cast<QCheckBox *>(slip->editorFor("cppExempt")));
    }

    // Each row: a form, its field, the first code of its list and the code and
    // name one step down the list, as the form's own codes define them.
    void codedKindsAreLists()
    {
        // A function makes each form, because the rows use different classes while the loop
        // handles them all through the base class.
        struct Row {
            std::function<std::unique_ptr<CTaxData_Form>()> make;
            const char *field;
            int first, next;
            const char *nextName;
        };
        // Two of the lists begin at 1 and not at 0. In those, list position and code differ by
        // one, so storing the position instead of the code would fail.
        const Row rows[] = {
            {[] { return std::make_unique<TaxData_T2125_New>(); }, "kind", 0, 1, "Professional"},
            {[] { return std::make_unique<TaxData_Slip_T4>(); }, "ind6", 0, 1, "Housing"},
            {[] { return std::make_unique<TaxData_T1032_New>(); }, "role", 0, 1, "Receiving spouse"},
            {[] { return std::make_unique<TaxData_T2204_New>(); }, "kind", 0, 1, "Quebec"},
            {[] { return std::make_unique<TaxData_T777New>(); }, "employmentKind", 0, 1, "Commission"},
            {[] { return std::make_unique<TaxData_T1013New>(); }, "authLevel", 1, 2, "Level 2: view and change"},
            {[] { return std::make_unique<TaxData_T2091>(); }, "propertyType", 1, 2,
             "Share of a co-operative housing corporation"},
        };
        for (const Row &r : rows) {
            std::unique_ptr<CTaxData_Form> form = r.make();
            const FieldDecl *d = form->findDecl(r.field);
            QVERIFY2(d, r.field);
            // Sets the starting code through the declaration, since the loop has no typed member
            // to assign to.
            form->fieldOf(*d)->fromVariant(r.first);
            std::unique_ptr<BaseTaxPage> page(onlyPage(*form));
            QVERIFY2(page, r.field);
            page->syncData();
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            auto *combo = qobject_cast<QComboBox *>(page->editorFor(r.field));
            QVERIFY2(combo, r.field);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(form->fieldOf(*d)->toVariant().toInt(), r.next);
            // A second page built from the same form shows that the name comes from the stored
            // code and not from the state of the first list.
            std::unique_ptr<BaseTaxPage> again(onlyPage(*form));
            again->syncData();
            QCOMPARE(qobject_cast<QComboBox *>(again->editorFor(r.field))->currentText(), QString(r.nextName));
            QCOMPARE(FieldChoices::displayText(*form, *d), QString(r.nextName));
        }
    }

    // Covers a date box from blank to filled and back to blank, by keyboard only, then the
    // calendar it opens.
    void typedDateIsStored()
    {
        IncomeForm form;
        std::unique_ptr<BaseTaxPage> page(onlyPage(form));
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto *date = qobject_cast<StyledDateEdit *>(page->editorFor("BirthDate"));
        QVERIFY(date && date->isBlank());
        date->setFocus();
        // Only digits are typed; the box moves from year to month to day by itself and shows the
        // slashes in the text.
        QTest::keyClicks(date, "19600102");
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(form.m_birth.value(), QDate(1960, 1, 2));
        QCOMPARE(date->text(), "1960/01/02");
        // Clearing gives a blank date again.
        date->selectAll();
        // Deleting the whole selection and pressing Return must store an invalid date, which is
        // how the field holds no date, and not fall back to the smallest date the box knows.
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(date->isBlank());
        QVERIFY(!form.m_birth.value().isValid());
        // The calendar of a blank box opens in the tax year, not in 1752.
        QVERIFY(date->calendarWidget());
        // 6 pixels from the right edge lands on the drop-down arrow, which opens the calendar.
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 6, date->height() / 2)); // the arrow
        QTRY_VERIFY(date->calendarWidget()->isVisible());
        QCOMPARE(date->calendarWidget()->yearShown(), 2024);
        // Escape closes the calendar without picking a day, so merely having looked at it must
        // leave the box blank.
        QTest::keyClick(date->calendarWidget(), Qt::Key_Escape);
        QVERIFY(date->isBlank());
    }

    void entryChecksRefuseAndKeep_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("typed");
        // Only a fragment of the expected message, so its other wording can change without
        // breaking the rows.
        QTest::addColumn<QString>("message");
        QTest::newRow("negative union dues") << "unionDues" << "-50" << "cannot be negative";
        QTest::newRow("negative RRSP deduction") << "rrspDeduction" << "-1" << "cannot be negative";
        // One billion is refused here, while entryChecksAccept takes 999,999,999.99; together the
        // two pin down the upper limit.
        QTest::newRow("too large") << "employmentIncome" << "1000000000" << "too large";
        // 046 454 286 is valid: doubling every second digit gives
        // 0+8+6+8+5+8+2+16->7+6 = 50, a multiple of 10. Ending in 7 makes 51.
        QTest::newRow("S.I.N. check digit") << "sin" << "046454287" << "not a valid social insurance number";
    }
    // A refused entry must have three effects: one message, no change to the form, and the old
    // value back in the editor.
    void entryChecksRefuseAndKeep()
    {
        QFETCH(QString, role);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TaxData_T1New t1;
        t1.sin = "046454286";
        TaxData_T1New before;
        // A snapshot of the whole form, so that a change to any field is noticed and not just one
        // to the field being typed into.
        before.CopyFrom(&t1);
        std::unique_ptr<BaseTaxPage> page(onlyPage(t1));
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QSignalSpy spy(page.get(), &BaseTaxPage::signalCalc);
        auto *edit = qobject_cast<QLineEdit *>(page->editorFor(role));
        QVERIFY(edit);
        edit->setFocus();
        // Selecting everything makes the typed text replace what is there; otherwise it would be
        // added to the number already shown in the S.I.N. row.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!t1.IsDifferent(&before));
        // Exactly one message: if ending the edit were reported twice, by Return and by a loss of
        // focus, the user would have to dismiss it twice.
        QCOMPARE(CMessageHook::shown().size(), 1);
        QVERIFY2(CMessageHook::lastText().contains(message), qPrintable(CMessageHook::lastText()));
        // The editor shows the field's value again.
        QCOMPARE(edit->text(), role == "sin" ? QString("046454286") : QString());
    }

    void entryChecksAccept()
    {
        TaxData_T1New t1;
        std::unique_ptr<BaseTaxPage> page(onlyPage(t1));
        page->syncData();
        page->show();
        // Replaces the editor's content and ends the edit with Return. It works only for editors
        // based on QLineEdit, so the date further down is typed separately.
        auto type = [&](const char *role, const char *text) {
            auto *edit = qobject_cast<QLineEdit *>(page->editorFor(role));
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        type("sin", "046 454 286");
        QCOMPARE(QString(t1.sin.value()), "046454286"); // kept as its digits
        type("netRental", "-1,200");
        QCOMPARE(t1.netRental.value(), -1200.0); // a rental loss
        type("employmentIncome", "999999999.99");
        QCOMPARE(t1.employmentIncome.value(), 999999999.99);
        // None of the entries above may have raised a message.
        QVERIFY(CMessageHook::shown().isEmpty());
        // The largest amount is shown whole in its editor.
        auto *income = qobject_cast<QLineEdit *>(page->editorFor("employmentIncome"));
        QCOMPARE(income->text(), "999,999,999.99");
        // Compares the width of the text in the editor's own font with the width of the editor.
        QVERIFY(income->fontMetrics().horizontalAdvance(income->text()) < income->width());

        // A date of birth from 1900 to 2024.
        auto *dob = qobject_cast<StyledDateEdit *>(page->editorFor("dateOfBirth"));
        QVERIFY(dob);
        dob->setFocus();
        // The first day past the accepted range, so this tests its upper end exactly.
        QTest::keyClicks(dob, "20250101");
        QTest::keyClick(dob, Qt::Key_Return);
        QVERIFY(!t1.dateOfBirth.value().isValid());
        QVERIFY(CMessageHook::lastText().contains("1900/01/01 and 2024/12/31"));
        QVERIFY(dob->isBlank());
    }

    // Checks the order a reader sees, using positions on the screen, since the order of creation
    // says nothing certain about the layout.
    void resultPageLeadsWithTheOutcome()
    {
        TaxData_T1KSNew ks;
        ks.totalIncome = 60000;
        ks.refund = 161.62;
        std::unique_ptr<BaseTaxPage> page(onlyPage(ks));
        QVERIFY(page);
        page->syncData();
        page->resize(900, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        const auto boxes = page->findChildren<QGroupBox *>();
        QVERIFY(!boxes.isEmpty());
        QGroupBox *first = boxes.first();
        // Looks for the box with the smallest y, which is the topmost one whatever its place in
        // the list.
        for (QGroupBox *b : boxes)
            if (b->y() < first->y())
                first = b;
        QCOMPARE(first->title(), "Result of the return");
        // Its rows from the top.
        QList<QPair<int, QString>> rows;
        // Keeps the field labels that lie inside the top box and pairs each height with its role.
        // The prefix label_ has six characters, so mid(6) leaves just the role name.
        for (QLabel *l : page->findChildren<QLabel *>())
            if (l->objectName().startsWith("label_") && first->geometry().contains(l->mapTo(page.get(), QPoint())))
                rows.append({l->mapTo(page.get(), QPoint()).y(), l->objectName().mid(6)});
        // Pairs sort by their first part, so the rows end up ordered from top to bottom.
        std::sort(rows.begin(), rows.end());
        QStringList order;
        for (const auto &r : rows)
            order << r.second;
        QCOMPARE(order, QStringList({"totalIncome", "netIncome", "taxableIncome", "netFederalTax",
                                     "nonResidentSurtax", "totalPayable", "totalTaxDeducted", "refund",
                                     "balanceOwing"}));
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor("refund"))->text(), "161.62");
        // The password comes after the outcome.
        QVERIFY(page->editorFor("password")->mapTo(page.get(), QPoint()).y() > first->geometry().bottom());

        // Tabs name the form.
        TaxData_Sch5 sch5;
        std::unique_ptr<BaseTaxPage> p5(onlyPage(sch5));
        QCOMPARE(p5->getTitle(), "Schedule 5");
    }

    void largeFontKeepsDatesAndAmountsWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("12 pt") << 12;
        QTest::newRow("20 pt") << 20; // the largest font size of the settings
    }
    // The largest amount and a full date must fit their editors in both font sizes, so widths have
    // to follow the font and cannot be fixed in pixels.
    void largeFontKeepsDatesAndAmountsWhole()
    {
        QFETCH(int, points);
        IncomeForm form;
        form.m_income = 999999999.99;
        form.m_birth = QDate(2024, 12, 28);
        form.Calculate(); // total 999,999,999.99 + 0
        std::unique_ptr<BaseTaxPage> page(onlyPage(form));
        // Set before the page is filled and shown, so its layout is worked out with this font
        // size.
        page->setStyleSheet(QStringLiteral("QWidget {font-size: %1pt;}").arg(points));
        page->syncData();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        for (const char *role : {"EmploymentIncome", "TotalIncome"}) {
            auto *e = qobject_cast<QLineEdit *>(page->editorFor(role));
            QCOMPARE(e->text(), "999,999,999.99");
            QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) < e->width(), role);
        }
        auto *date = qobject_cast<StyledDateEdit *>(page->editorFor("BirthDate"));
        QCOMPARE(date->text(), "2024/12/28");
        // The text of a date box sits in an inner line edit, which is narrower than the box
        // because of the arrow. Measuring the whole box could hide a cut-off date.
        QLineEdit *inner = date->findChild<QLineEdit *>();
        QVERIFY(inner);
        QVERIFY(inner->fontMetrics().horizontalAdvance(date->text()) < inner->width());
    }

    void comboLists()
    {
        CT1ComboBox box;
        box.LoadProvs();
        QCOMPARE(box.count(), 13);
        QCOMPARE(box.itemData(0).toInt(), int(PROV_AB));
        QCOMPARE(box.itemData(12).toInt(), int(PROV_YT));
        box.SetCurSelData(PROV_ON);
        QCOMPARE(box.currentText(), "Ontario");
        // No item carries 99, so nothing is selected and the box reports 0. A caller cannot tell
        // that apart from an item whose code is 0.
        box.SetCurSelData(99);
        QCOMPARE(box.GetCurSelData(), 0);
        // Loading replaces the earlier list: 3 items remain, not 13 + 3.
        box.LoadProvForNonResi();
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemData(2).toInt(), int(PROV_NR_217));

        // The text narrows the list to matching forms, in any letter case. Both types accepted
        // below match, so the check allows either and does not fix the order.
        box.LoadTaxForms(2, {}, "t2125");
        QVERIFY(box.count() >= 1);
        for (int i = 0; i < box.count(); ++i)
            QVERIFY(box.itemData(i).toInt() == 125 || box.itemData(i).toInt() == 131);
        box.LoadTaxForms(2, {14}, "donation");
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.itemData(0).toInt(), 9);
        // A search without a match leaves an empty list, not the previous one.
        box.LoadTaxForms(2, {14}, "no such form");
        QCOMPARE(box.count(), 0);
        // A provincial form is offered only for its own jurisdiction.
        box.LoadTaxForms(2, {14}, QString());
        QVERIFY(box.findData(FORM_SCH3) >= 0);
        QCOMPARE(box.findData(FORM_ON_S2), -1);
        QCOMPARE(box.findData(FORM_UNUSED_2), -1);
        // The same call with Ontario added to the jurisdictions now offers the form that was
        // missing above.
        box.LoadTaxForms(2, {14, PROV_ON}, QString());
        QVERIFY(box.findData(FORM_ON_S2) >= 0);
    }

    // Builds pages for every form, slip and wizard record the factory knows, so a new class with a
    // faulty declaration fails here without a test of its own.
    void everyFormClassBuildsItsPages()
    {
        // Turns any Qt warning during this test into a failure, which catches problems that would
        // otherwise only be printed.
        QTest::failOnWarning(QRegularExpression(".*"));
        std::vector<std::unique_ptr<CTaxData_Form>> objects;
        for (int t = 1; t <= FORM_MAX; ++t)
            objects.emplace_back(CFormFactory::AllocFedFormData(t));
        for (int t = 1; t <= SLIP_MAX; ++t)
            objects.emplace_back(CFormFactory::AllocSlipData(t));
        for (int t = 1; t <= WIZARD_MAX; ++t)
            objects.emplace_back(CFormFactory::AllocWizardData(t));
        objects.emplace_back(CFormFactory::AllocNoteData());
        int built = 0;
        for (const auto &o : objects) {
            // The loops try every number up to the maximum, and the numbers without a class give
            // null.
            if (!o)
                continue;
            std::list<BaseTaxPage *> pages;
            o->CreatePages(pages, nullptr);
            int shown = 0;
            // Counts the fields that should have an editor. The page must bind exactly that many,
            // and a form with none must produce no page.
            for (const FieldDecl &d : o->fieldDecls())
                shown += !(d.flags & FD_Hidden);
            QCOMPARE(pages.empty(), shown == 0);
            for (BaseTaxPage *p : pages) {
                QCOMPARE(p->getForm(), o.get());
                QCOMPARE(p->boundCount(), shown);
                QVERIFY(!p->getTitle().isEmpty());
                // Fills the editors from the form, so conversion problems show up as well; the
                // page is then deleted here because nothing else owns it.
                p->syncData();
                delete p;
            }
            ++built;
        }
        // A lower bound, so the test cannot pass by skipping everything if the factory stops
        // returning objects.
        QVERIFY(built > 100);
    }

    void amountText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("separators") << "1,234,567.89" << true << 1234567.89;
        QTest::newRow("dollar sign") << "$40" << true << 40.0;
        // A lone minus sign is an unfinished number and reads as 0, like empty text, while letters
        // are refused.
        QTest::newRow("minus only") << "-" << true << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
    }
    void amountText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // Starts at a value no row expects, so a parse that reports success without setting the
        // result is noticed.
        double d = -1;
        QCOMPARE(DoubleLineEdit::parse(text, d), ok);
        if (ok)
            QCOMPARE(d, value);
        // -0.004 rounds to zero and must lose its sign, not appear as -0.00.
        QCOMPARE(DoubleLineEdit::format(-0.004), "0.00");
        QCOMPARE(DoubleLineEdit::format(1234.5), "1,234.50");
    }

    // Checks dialogs without showing them: each takes its answer from the hook's queue and leaves
    // its title and text there for comparison.
    void dialogsAnswerThroughTheHook()
    {
        // Only one answer is queued. The first warning uses it up, so the second falls back to the
        // default, which is to continue.
        CMessageHook::pushAnswer(QMessageBox::No);
        QVERIFY(!CYesNoContinueDlg::warnYesNoMsg(nullptr, "Corvella Warning Message", "Residency not given."));
        QVERIFY(CYesNoContinueDlg::warnYesNoMsg(nullptr, "Second warning.")); // default: go on
        auto shown = CMessageHook::shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).title, "Corvella Warning Message");
        QCOMPARE(shown.at(0).text, "Residency not given.");
        QCOMPARE(shown.at(1).title, "Corvella Warning Message");

        CYesNoContinueDlg lines("Corvella Warning Message", nullptr);
        lines.setMsg(1, "Corvella Warning Message");
        lines.setMsg(2, "Register for My Account:");
        lines.setLinkMsg(4, "My Account", "https://127.0.0.1/account");
        // The queued number is what exec() returns.
        CMessageHook::pushAnswer(0);
        QCOMPARE(lines.exec(), 0);
        QCOMPARE(CMessageHook::lastText(),
                 "Corvella Warning Message\nRegister for My Account:\nMy Account https://127.0.0.1/account");

        DlgMsgWithLink link("Tax Slips Summary", nullptr);
        link.setMsg1("click this link to view the tax slips summary for");
        link.setMsg2("Ann Lee");
        link.setLink("file:///tmp/x_SlipSummary.html");
        QCOMPARE(link.exec(), int(QDialog::Accepted));
        QCOMPARE(CMessageHook::shown().last().title, "Tax Slips Summary");
        QCOMPARE(CMessageHook::lastText(),
                 "click this link to view the tax slips summary for\nAnn Lee\nfile:///tmp/x_SlipSummary.html");

        dlgGeneralInput input("Enter password to open file", nullptr);
        input.setMsg(0, "Please enter the password for this return file");
        input.setMsg(1, "This return file is proetected by a password");
        input.setMsg(3, "Press 'Cancel' button to cancel");
        input.setPasswordMode(true);
        // In password mode a preset text must not appear in the editor, so an earlier password
        // cannot be put back on screen.
        input.setText("old");
        QVERIFY(input.findChild<QLineEdit *>("edtInput")->text().isEmpty());
        CMessageHook::pushInput("s3cret");
        QCOMPARE(input.exec(), int(QDialog::Accepted));
        QCOMPARE(input.getText(), "s3cret");
        // The second argument makes this input a cancel. The text from the previous run must then
        // be gone, or a caller could take it for a new entry.
        CMessageHook::pushInput(QString(), false);
        QCOMPARE(input.exec(), int(QDialog::Rejected));
        QVERIFY(input.getText().isEmpty());
        const auto last = CMessageHook::shown().last();
        QCOMPARE(last.kind, CMessageHook::Input);
        QCOMPARE(last.text, "Please enter the password for this return file\n"
                            "This return file is proetected by a password\nPress 'Cancel' button to cancel");
        // The hook keeps the texts of every dialog but must not keep what was typed into one, as
        // that would leave the password in its list.
        for (const auto &s : CMessageHook::shown())
            QVERIFY(!s.text.contains("s3cret") && !s.title.contains("s3cret"));

        // Batch mode never blocks: nothing queued is a cancel.
        CMessageHook::setMode(CMessageHook::Batch);
        // The two kinds differ when nothing can be asked: a request for input is cancelled, while
        // a warning lets the work continue.
        QCOMPARE(input.exec(), int(QDialog::Rejected));
        QVERIFY(CYesNoContinueDlg::warnYesNoMsg(nullptr, "Batch warning."));
    }

    // Shows the real dialogs in interactive mode. Each exec() blocks, so the action that will
    // press a button is always set up before it.
    void dialogsForReal()
    {
        CMessageHook::setMode(CMessageHook::Interactive);
        QString seenDisplay;
        whenModal([&](QWidget *dlg) {
            auto *edit = dlg->findChild<QLineEdit *>("edtInput");
            QVERIFY(edit);
            QTest::keyClicks(edit, "pa55");
            // Read while the dialog is open and checked after it closes, to show that the typed
            // characters were masked.
            seenDisplay = edit->displayText();
            saveShot(dlg, "password_prompt.png");
            dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        dlgGeneralInput input("Enter password to open file", nullptr);
        input.setMsg(0, "Please enter the password for this return file");
        input.setPasswordMode(true);
        QCOMPARE(input.exec(), int(QDialog::Accepted));
        QCOMPARE(input.getText(), "pa55");
        QVERIFY(!seenDisplay.contains("pa55"));

        whenModal([](QWidget *dlg) {
            QCOMPARE(dlg->windowTitle(), "Corvella Warning Message");
            saveShot(dlg, "warning.png");
            dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::No)->click();
        });
        // An empty title is passed, and the action above expects the standard one in its place.
        QVERIFY(!CYesNoContinueDlg::warnYesNoMsg(nullptr, QString(), "Please note that this is an Amended Return."));

        // Texts from outside are shown as text: a link's address and caption
        // cannot add markup of their own.
        QString linkHtml;
        whenModal([&](QWidget *dlg) {
            linkHtml = dlg->findChild<QLabel *>("lblLink")->text();
            dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        DlgMsgWithLink link("Online Filing Error Occured", nullptr);
        link.setMsg1("<b>overview</b>");
        // The address tries to close its attribute and open an image tag, and the caption contains
        // a tag too. In the label, the characters &, \", > and < have to appear as entities, so
        // they are displayed and not acted on.
        link.setLink("https://127.0.0.1/faq?a=1&b=\"><img src=x>", "FAQ <i>page</i>");
        QCOMPARE(link.exec(), int(QDialog::Accepted));
        QVERIFY(!linkHtml.contains("<img") && !linkHtml.contains("<i>"));
        QVERIFY(linkHtml.contains("&amp;b=&quot;&gt;&lt;img"));
        // Plain text format makes the label show the <b> tags literally.
        QCOMPARE(link.findChild<QLabel *>("lblMsg1")->textFormat(), Qt::PlainText);

        // A long message is shown whole: each wrapped label gets the height
        // its lines need at its width.
        bool whole = false;
        whenModal([&](QWidget *dlg) {
            // It starts as false outside and becomes true only here, so the test also fails if the
            // dialog never appears. After that, a single label that is too short turns it false
            // for good.
            whole = true;
            for (QLabel *l : dlg->findChildren<QLabel *>())
                if (l->isVisible())
                    whole = whole && l->height() >= l->heightForWidth(l->width());
            dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        DlgMsgWithLink longer("Update Corvella", nullptr);
        QString text;
        // Forty repeats make a message that has to wrap over many lines, where a height meant for
        // one line would cut it off.
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("A newer version of this edition is ready to download. ");
        longer.setMsg1(text);
        longer.setMsg2(text);
        longer.setLink("https://127.0.0.1/download");
        QCOMPARE(longer.exec(), int(QDialog::Accepted));
        QVERIFY(whole);
    }
};

// Starts a full QApplication, which widgets need before the first of them is created.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
