/*
 * Ties a form's fields to the widgets that edit them and carries values both ways. A page builds
 * its editors first; each binding then pairs a widget with its declaration and the form's field,
 * and both directions work from that shared list. Going out, fields are shown with the editor's
 * signals blocked. Coming back, an editor's signal finds its binding, the entry is checked and
 * stored, the stored value is shown again, and signalCalc is emitted if the field changed. A page
 * that defers its build must be placed under its container first, since the first build looks
 * there for the style rules.
 */
#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CMessageHook.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "FieldChoices.h"
#include "SinUtil.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QIntValidator>
#include <QSignalBlocker>

const char *const BaseTaxPage::kRulesProperty = "cvPageRules";

namespace {
// Editors carry "calculated" (true or false) and line cells "cvCell" ("line",
// or "blank" where the field has no line or box); the rules below select on
// them. A rule on an editor reaches the widgets inside it as well (the text
// part of a date editor).
const char *const kContentRules =
    "BaseTaxPage DoubleLineEdit[calculated=\"false\"] { min-width: 9em; }"
    "BaseTaxPage StyledDateEdit[calculated=\"false\"],"
    " BaseTaxPage StyledDateEdit[calculated=\"false\"] QWidget { min-width: 7em; }"
    "BaseTaxPage *[calculated=\"true\"], BaseTaxPage *[calculated=\"true\"] QWidget"
    " { background-color: #e9eef3; color: #1d3b57; }"
    "BaseTaxPage QLabel[cvCell=\"line\"] { font-weight: bold; min-width: 4.5em; }"
    "BaseTaxPage QLabel[cvCell=\"blank\"] { font-weight: bold; }"
    // After any font and margin rule of the window: a section keeps its title
    // clear of its rows.
    "GenericTaxPage QGroupBox { border: 1px solid #b9c0b0; border-radius: 4px; margin-top: 1.1em;"
    " padding-top: 0.1em; }"
    "GenericTaxPage QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px;"
    " padding: 0 4px; }";

// The search starts at w itself and climbs to the top. A widget without the property yields an
// invalid QVariant, which reads as false, so unmarked ancestors are passed over.
bool rulesReach(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w->property(BaseTaxPage::kRulesProperty).toBool())
            return true;
    return false;
}
}

BaseTaxPage::BaseTaxPage(CTaxData_Form *form, const QString &title, QWidget *parent)
    : QWidget(parent), m_form(form), m_title(title)
{
    // For queued connections and spies on signalCalc.
    static const bool registered = [] {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
        return true;
    }();
    Q_UNUSED(registered);
}

BaseTaxPage::~BaseTaxPage()
{
    // The editors are deleted after this page's members, and a focused one
    // still finishes its edit as it goes: nothing may reach the page then.
    for (const Binding &b : m_bindings)
        disconnect(b.editor, nullptr, this, nullptr);
}

QString BaseTaxPage::contentStyleSheet()
{
    return QString::fromLatin1(kContentRules);
}

// The first build already ends by showing the form, so the refresh is needed only when nothing was
// built. That is also the path of a page that never called deferBuild(), as m_built then starts
// true.
void BaseTaxPage::syncData()
{
    if (!buildFirst())
        GetDataFromDoc();
}

bool BaseTaxPage::buildFirst()
{
    if (m_built)
        return false;
    // Set before buildContent() runs, so that an editor query made from inside it, which comes
    // back through ensureBuilt(), does not start the first build again.
    m_built = true;
    // The rules are appended to the page's own sheet, and only where no ancestor carries them. The
    // parent chain is looked at just this once, so the page must already sit in its window.
    if (!rulesReach(this))
        setStyleSheet(styleSheet() + contentStyleSheet());
    // Built hidden, so the new editors are shown with the page in one go
    // rather than one by one.
    const bool shown = isVisible();
    if (shown)
        hide();
    buildContent();
    GetDataFromDoc();
    if (shown)
        show();
    return true;
}

// Counts the bindings before and after, so editors added by buildContentRest() count as built too.
// That function runs on every call, not just the first, so an override must do nothing once its
// editors exist.
bool BaseTaxPage::ensureBuilt()
{
    const size_t before = m_bindings.size();
    const bool first = buildFirst();
    buildContentRest();
    return first || m_bindings.size() != before;
}

int BaseTaxPage::boundCount()
{
    ensureBuilt();
    return int(m_bindings.size());
}

// Meant to be used with a count taken before building: with 12 editors bound and 5 more added, a
// first of 12 shows indexes 12 to 16. A negative first counts as 0, and one past the end shows
// nothing.
void BaseTaxPage::showBindingsFrom(int first)
{
    for (size_t i = size_t(qMax(first, 0)); i < m_bindings.size(); ++i)
        showField(m_bindings[i]);
}

// Builds the whole page if needed, so the call can be costly. Where two bindings share a name, the
// one bound first is returned.
QWidget *BaseTaxPage::editorFor(const QString &role)
{
    ensureBuilt();
    const QByteArray r = role.toUtf8();
    for (const Binding &b : m_bindings)
        if (r == b.decl.name)
            return b.editor;
    return nullptr;
}

// The result points into m_bindings, so it holds only until another editor is bound, which may
// move the vector's storage.
const BaseTaxPage::Binding *BaseTaxPage::bindingOf(QObject *editor) const
{
    for (const Binding &b : m_bindings)
        if (b.editor == editor)
            return &b;
    return nullptr;
}

QWidget *BaseTaxPage::createEditor(const FieldDecl &d, QWidget *parent)
{
    if (!m_form)
        return nullptr;
    if (!parent)
        parent = this;
    QWidget *w = nullptr;
    const FieldKind kind = m_form->fieldOf(d)->kind();
    // A choice list is considered for whole-number fields only; for other kinds it is ignored and
    // the kind alone picks the editor.
    const FieldChoice choice = kind == FK_Int ? d.choice() : FC_None;
    if (choice == FC_Check) {
        w = new StyledCheckBox(parent);
    } else if (choice != FC_None) {
        auto *cb = new CT1ComboBox(parent);
        // The item's text is shown and its code is kept as the item data. showField() finds the
        // entry by that code and storeField() reads it back, so the order of the list does not
        // matter to the stored value.
        for (const FieldChoices::Item &i : FieldChoices::items(choice))
            cb->addItem(i.second, i.first);
        cb->setMinimumContentsLength(12);
        w = cb;
    } else switch (kind) {
    case FK_Float: {
        auto *e = new DoubleLineEdit(parent);
        // Wide enough for the largest amount at the page's font.
        e->setMinimumWidth(150);
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        w = e;
        break;
    }
    case FK_Int: {
        auto *e = new QLineEdit(parent);
        e->setValidator(new QIntValidator(e));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(110);
        w = e;
        break;
    }
    case FK_String: {
        auto *e = new StringLineEdit(parent);
        e->setPasswordMode(d.flags & FD_Password);
        e->setMinimumWidth(160);
        e->setMaximumWidth(320);
        w = e;
        break;
    }
    case FK_Date: {
        auto *e = new StyledDateEdit(parent);
        e->setMinimumWidth(140);
        w = e;
        break;
    }
    case FK_Bool:
        w = new StyledCheckBox(parent);
        break;
    }
    if (!w)
        return nullptr;
    // Styled by the page rules (contentStyleSheet).
    w->setProperty("calculated", d.isCalculated());
    // Line and date editors have a read-only mode that still lets their text be selected. Combo
    // boxes and check boxes have none, so they are disabled instead.
    if (d.isCalculated()) {
        if (auto *le = qobject_cast<QLineEdit *>(w))
            le->setReadOnly(true);
        else if (auto *de = qobject_cast<QDateEdit *>(w))
            de->setReadOnly(true);
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            cb->setEnabled(false);
        else
            w->setEnabled(false);
        // Keeps calculated editors out of the Tab order, so the keyboard moves between the fields
        // that can be filled in.
        w->setFocusPolicy(Qt::ClickFocus);
        w->setToolTip(tr("Calculated"));
    }
    bindEditor(w, d);
    return w;
}

// A calculated field is bound like the others, so that refreshes reach it, but no signal is
// connected. The field pointer is kept for the life of the page, so the form and its fields must
// outlive the bindings' use.
void BaseTaxPage::bindEditor(QWidget *editor, const FieldDecl &d)
{
    if (!editor || !m_form)
        return;
    if (editor->objectName().isEmpty())
        editor->setObjectName(QStringLiteral("fld_") + QString::fromUtf8(d.name));
    m_bindings.push_back(Binding{editor, d, m_form->fieldOf(d)});
    if (d.isCalculated())
        return;
    if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        connect(le, &QLineEdit::editingFinished, this, &BaseTaxPage::onEditFinished);
    } else if (auto *cb = qobject_cast<QCheckBox *>(editor)) {
        // toggled also fires when code changes the box, so showField() relies on its signal
        // blocker to keep a refresh from being stored as an edit.
        connect(cb, &QCheckBox::toggled, this, &BaseTaxPage::onEditFinished);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Only a choice of the user stores; a refresh that selects never does.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &BaseTaxPage::onEditFinished);
    } else if (auto *de = qobject_cast<QDateEdit *>(editor)) {
        connect(de, &QDateEdit::editingFinished, this, &BaseTaxPage::onEditFinished);
        // A date picked in the calendar is stored at once.
        connect(de, &QDateEdit::dateChanged, this, &BaseTaxPage::onDateChanged);
    }
}

void BaseTaxPage::showField(const Binding &b)
{
    // Lasts until the function returns, covering whichever branch runs.
    QSignalBlocker block(b.editor);
    const CBaseField *f = b.field;
    if (auto *dl = qobject_cast<DoubleLineEdit *>(b.editor)) {
        dl->setValue(f->kind() == FK_Float ? static_cast<const CFloatField *>(f)->value() : f->toVariant().toDouble());
    } else if (auto *le = qobject_cast<QLineEdit *>(b.editor)) {
        le->setText(f->toText());
    } else if (auto *cb = qobject_cast<QCheckBox *>(b.editor)) {
        // Any nonzero code shows as checked, so a stored 2 looks the same as 1.
        cb->setChecked(f->kind() == FK_Int ? f->toVariant().toInt() != 0 : f->toVariant().toBool());
    } else if (auto *combo = qobject_cast<QComboBox *>(b.editor)) {
        const int code = f->toVariant().toInt();
        int at = combo->findData(code);
        if (at < 0) {
            // A code the list does not name is still shown, and kept.
            combo->addItem(QString::number(code), code);
            at = combo->count() - 1;
        }
        combo->setCurrentIndex(at);
    } else if (auto *sd = qobject_cast<StyledDateEdit *>(b.editor)) {
        sd->setDateValue(f->toVariant().toDate());
    } else if (auto *de = qobject_cast<QDateEdit *>(b.editor)) {
        // A plain QDateEdit cannot show an empty date, so for an invalid one it keeps the date it
        // had.
        const QDate d = f->toVariant().toDate();
        if (d.isValid())
            de->setDate(d);
    }
}

bool BaseTaxPage::storeField(const Binding &b)
{
    if (b.decl.isCalculated())
        return false;
    CBaseField *f = b.field;
    // Stays invalid when the editor's content cannot be read, for example text that is no amount;
    // the field's value is then shown again further down.
    QVariant v;
    if (auto *dl = qobject_cast<DoubleLineEdit *>(b.editor)) {
        bool ok = false;
        const double d = dl->value(&ok);
        if (ok)
            v = d;
    } else if (auto *le = qobject_cast<QLineEdit *>(b.editor)) {
        v = le->text();
    } else if (auto *cb = qobject_cast<QCheckBox *>(b.editor)) {
        if (f->kind() == FK_Int) {
            // A yes/no code: 1 when checked, 0 when not; a stored code that
            // already reads the same is left as it is.
            const bool was = f->toVariant().toInt() != 0;
            // With 2 stored, a checked box gives back 2 and reports no change, while an unchecked
            // one gives 0. With 0 stored, checking gives 1.
            v = cb->isChecked() == was ? f->toVariant() : QVariant(cb->isChecked() ? 1 : 0);
        } else {
            v = cb->isChecked();
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(b.editor)) {
        v = combo->currentData();
    } else if (auto *sd = qobject_cast<StyledDateEdit *>(b.editor)) {
        // A cleared date is passed on as empty text. That QVariant still counts as valid, so it
        // goes to the field rather than being treated as unreadable.
        v = sd->dateValue();
        if (!sd->dateValue().isValid())
            v = QString();
    } else if (auto *de = qobject_cast<QDateEdit *>(b.editor)) {
        v = de->date();
    }
    const QVariant before = f->toVariant();
    // An entry equal to the stored value skips the checks, so merely leaving an editor does not
    // raise a message about a value that was already there.
    if (v.isValid() && v != before) {
        QString why;
        if (!acceptEntry(b.decl, v, why)) {
            // Refused at the field: nothing is stored and the editor shows
            // the field's value again.
            showField(b);
            // The old value is back in the editor by now, so if the message takes the focus and
            // the edit finishes again, it finds nothing to store.
            CMessageHook::information(this, tr("Invalid entry"), why);
            return false;
        }
    }
    if (!v.isValid() || !f->fromVariant(v)) {
        // Not a value of the field's kind: the field keeps its value and the
        // editor shows it again.
        showField(b);
        return false;
    }
    // Compares the field before and after rather than the typed value: a number retyped with
    // separators ends up as the same digits and counts as no change.
    return f->toVariant() != before;
}

bool BaseTaxPage::acceptEntry(const FieldDecl &d, QVariant &v, QString &why) const
{
    const QString label = QString::fromUtf8(d.label);
    switch (m_form->fieldOf(d)->kind()) {
    case FK_Float: {
        const double a = v.toDouble();
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused along with amounts that are too large.
        if (!(a <= DoubleLineEdit::kMaxAmount && a >= -DoubleLineEdit::kMaxAmount)) {
            why = tr("%1: the amount is too large for this field. The largest amount is %2.")
                      .arg(label, DoubleLineEdit::format(DoubleLineEdit::kMaxAmount));
            return false;
        }
        if (a < 0 && !(d.flags & FD_Signed)) {
            why = tr("%1: this amount cannot be negative.").arg(label);
            return false;
        }
        return true;
    }
    case FK_Date: {
        const QDate date = v.toDate();
        // An empty date passes, so a birth date can be cleared. The test is on the year alone:
        // 1899/12/31 is refused and 1900/01/01 accepted.
        if ((d.flags & FD_BirthDate) && date.isValid()
            && (date.year() < 1900 || date.year() > StyledDateEdit::kTaxYear)) {
            why = tr("%1: a date of birth must be between 1900/01/01 and %2/12/31.")
                      .arg(label)
                      .arg(StyledDateEdit::kTaxYear);
            return false;
        }
        return true;
    }
    case FK_String: {
        if (!(d.flags & FD_Sin))
            return true;
        QString sin = v.toString().trimmed();
        // An empty or all-blank entry clears the number instead of failing the check.
        if (sin.isEmpty()) {
            v = QString();
            return true;
        }
        if (!CheckSIN(sin, true)) {
            why = tr("%1: \"%2\" is not a valid social insurance number. A S.I.N. has nine digits and a "
                     "check digit; please check the number.")
                      .arg(label, sin);
            return false;
        }
        // Kept as its nine digits, whatever separators were typed.
        sin.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        v = sin;
        return true;
    }
    default:
        return true;
    }
}

void BaseTaxPage::GetDataFromDoc()
{
    for (const Binding &b : m_bindings)
        showField(b);
}

// Whether a field changed is ignored here and signalCalc is not emitted, so a caller that needs
// new totals must recalculate itself. A refused entry still shows its message, and the remaining
// editors are stored after it.
void BaseTaxPage::PutDataToDoc()
{
    for (const Binding &b : m_bindings)
        storeField(b);
}

void BaseTaxPage::commit(QObject *editor)
{
    const Binding *b = bindingOf(editor);
    if (!b || !storeField(*b))
        return;
    CBaseField *field = b->field;
    // Amounts are shown again in their own format ("1,234.50").
    showField(*b);
    // Comes last because a receiver may refresh the page or build more editors; the binding
    // pointer must not be used after this.
    emit signalCalc(m_form, field);
}

void BaseTaxPage::onEditFinished()
{
    commit(sender());
}

// dateChanged also fires while a date is being typed, so it commits only with the calendar open.
// Typed dates wait for editingFinished.
void BaseTaxPage::onDateChanged()
{
    auto *de = qobject_cast<QDateEdit *>(sender());
    if (de && de->calendarPopup() && de->calendarWidget() && de->calendarWidget()->isVisible())
        commit(de);
}

// Takes over the event in both outcomes, so it must be created with new and not touched
// afterwards. Delivery happens later, from the event loop.
bool BaseTaxPage::postToReturnWindow(QEvent *e)
{
    QObject *target = m_eventTarget;
    // Runs only when no target is set or the one set has been destroyed, which empties the
    // QPointer. The window is matched by its class name, so renaming that class would break the
    // search without a build error.
    for (QObject *p = parent(); !target && p; p = p->parent())
        if (p->inherits("Form_Return"))
            target = p;
    if (!target) {
        delete e;
        return false;
    }
    QCoreApplication::postEvent(target, e);
    return true;
}
