/*
 * Ties the widgets of a wizard page to the fields of a data object or a form. On first use the
 * page matches widgets to fields by name, records each pair as a Binding with its kind, and shows
 * the field values. A finished edit arrives through a slot at changed(), which stores it,
 * recalculates and shows the bound fields again. validatePage() stores the bindings once more when
 * the user moves on. The kind chosen at binding decides how showBinding() and storeBinding() cast
 * the widget, so the two must handle the same kinds.
 */
#include "PpgWizardPage.h"
#include "CBaseField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "DoubleLineEdit.h"
#include "StyledDateEdit.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>

// Nothing is bound here, because the child widgets of a derived page do not exist yet;
// ensureAssociated() does it later.
PpgWizardPage::PpgWizardPage(CWSBaseData *data, CTaxData_Form *form, QWidget *parent)
    : QWizardPage(parent), m_data(data), m_form(form)
{
}

PpgWizardPage::~PpgWizardPage()
{
    // The widgets are deleted after this page's members, and a focused one
    // still finishes its edit as it goes: nothing may reach the page then.
    for (const Binding &b : m_bindings)
        if (b.widget)
            disconnect(b.widget, nullptr, this, nullptr);
}

// The data object wins when both are set; the result is null when neither is. changed() picks its
// target for Calculate() in the same order.
CFieldList *PpgWizardPage::fields() const
{
    if (m_data)
        return m_data;
    return m_form;
}

void PpgWizardPage::ensureAssociated()
{
    if (m_associated)
        return;
    // Set before the work, so a nested call returns at once and does not start the binding again.
    m_associated = true;
    AssociateFormData();
    GetDataFromDoc();
}

bool PpgWizardPage::event(QEvent *e)
{
    // Done before the base class handles the event, so the widgets hold their values when the page
    // appears.
    if (e->type() == QEvent::Show)
        ensureAssociated();
    return QWizardPage::event(e);
}

void PpgWizardPage::initializePage()
{
    ensureAssociated();
    QWizardPage::initializePage();
}

bool PpgWizardPage::validatePage()
{
    // Covers a page that is validated without having been shown or initialized.
    ensureAssociated();
    // Stores the bindings without recalculating, and does not hold the user on the page.
    PutDataToDoc();
    return true;
}

void PpgWizardPage::AssociateFormData()
{
    const CFieldList *f = fields();
    if (!f)
        return;
    for (const FieldDecl &d : f->fieldDecls()) {
        const QString name = QString::fromUtf8(d.name);
        // A field "amt" and a field "fld_amt" both look for a widget named "fld_amt".
        const QString widgetName = name.startsWith(QLatin1String("fld_")) ? name : QStringLiteral("fld_") + name;
        // The first lookup may create a button group; the second then finds that group by its
        // name, so no second one is made.
        if (findBindable(widgetName))
            bindWidget(findBindable(widgetName), f->fieldOf(d));
    }
}

QButtonGroup *PpgWizardPage::groupFromButtons(const QString &groupName)
{
    // Radio buttons named groupName + "_N" without a group of their own get one.
    const QRegularExpression re(QStringLiteral("^%1_(\\d+)$").arg(QRegularExpression::escape(groupName)));
    QButtonGroup *group = nullptr;
    for (QAbstractButton *b : findChildren<QAbstractButton *>()) {
        const auto m = re.match(b->objectName());
        if (!m.hasMatch())
            continue;
        // Created at the first match, so a name without buttons returns null and leaves no empty
        // group behind.
        if (!group) {
            group = new QButtonGroup(this);
            group->setObjectName(groupName);
        }
        group->addButton(b, m.captured(1).toInt());
    }
    return group;
}

// Existing groups come first, then widgets, and only then are loose buttons gathered. A group made
// by the last step is a child of the page, so later calls find it in the first.
QObject *PpgWizardPage::findBindable(const QString &widgetName)
{
    if (auto *g = findChild<QButtonGroup *>(widgetName))
        return g;
    if (auto *w = findChild<QWidget *>(widgetName))
        return w;
    return groupFromButtons(widgetName);
}

bool PpgWizardPage::bindField(const QString &name)
{
    CFieldList *f = fields();
    if (!f)
        return false;
    // The name may come with or without the prefix. The widget must carry it; the field is looked
    // up with it first and then without.
    const QString bare = name.startsWith(QLatin1String("fld_")) ? name.mid(4) : name;
    const QString prefixed = QStringLiteral("fld_") + bare;
    CBaseField *field = f->field(prefixed);
    if (!field)
        field = f->field(bare);
    QObject *w = findBindable(prefixed);
    return field && w && bindWidget(w, field);
}

bool PpgWizardPage::bindWidget(QObject *widget, CBaseField *field)
{
    if (!widget || !field)
        return false;
    // The first binding stays, even if the caller now passes another field; a second one would
    // also connect the signals twice.
    if (bindingOf(widget))
        return true;
    // The kind is a starting value that the branches below replace. Their order matters:
    // DoubleLineEdit is a QLineEdit and has to be tested first.
    Binding b{widget, field, Text, widget->objectName()};
    if (auto *g = qobject_cast<QButtonGroup *>(widget)) {
        // Button ids are the suffixes of the buttons' names.
        const QRegularExpression re(QStringLiteral("_(\\d+)$"));
        // The ids are compared with the field's value, so they are taken from the names:
        // "fld_status_3" gets id 3. Buttons without a number keep the id they had.
        for (QAbstractButton *btn : g->buttons()) {
            const auto m = re.match(btn->objectName());
            if (m.hasMatch())
                g->setId(btn, m.captured(1).toInt());
            btn->setFocusPolicy(Qt::StrongFocus);
        }
        b.kind = Choice;
        connect(g, &QButtonGroup::idClicked, this, &PpgWizardPage::onRadioIdClicked);
    } else if (auto *dl = qobject_cast<DoubleLineEdit *>(widget)) {
        // Decided once, at binding. An editor that is enabled later keeps this kind, so it stays
        // unconnected and is not stored.
        if (!dl->isEnabled() || dl->isReadOnly()) {
            b.kind = DisplayAmount;
        } else {
            b.kind = Amount;
            connect(dl, &QLineEdit::editingFinished, this, &PpgWizardPage::onFloatEditFinished);
        }
    } else if (auto *le = qobject_cast<QLineEdit *>(widget)) {
        if (field->kind() == FK_Float) {
            b.kind = Amount;
            // A validator set by the page itself is kept.
            if (!le->validator())
                le->setValidator(DoubleLineEdit::makeValidator(le));
            connect(le, &QLineEdit::editingFinished, this, &PpgWizardPage::onFloatEditFinished);
        } else {
            if (field->kind() == FK_Int && !le->validator())
                le->setValidator(new QIntValidator(le));
            b.kind = Text;
            connect(le, &QLineEdit::editingFinished, this, &PpgWizardPage::onStringEditFinished);
        }
    } else if (auto *cb = qobject_cast<QCheckBox *>(widget)) {
        b.kind = Check;
        cb->setFocusPolicy(Qt::StrongFocus);
        // Unlike a finished edit, this signal also fires when code sets the box, which is why
        // showBinding() blocks signals.
        connect(cb, &QCheckBox::stateChanged, this, &PpgWizardPage::onBoolChanged);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        b.kind = List;
        // Keeps the wheel from giving the focus to a list the user only scrolls past.
        combo->setFocusPolicy(Qt::StrongFocus);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &PpgWizardPage::onCmbCurIndexChanged);
    } else if (auto *de = qobject_cast<QDateEdit *>(widget)) {
        b.kind = Date;
        de->setCalendarPopup(true);
        connect(de, &QDateEdit::dateChanged, this, &PpgWizardPage::onDateChanged);
    } else if (auto *sb = qobject_cast<QSpinBox *>(widget)) {
        b.kind = Spin;
        connect(sb, qOverload<int>(&QSpinBox::valueChanged), this, &PpgWizardPage::onSpinValueChanged);
    } else {
        // Other widget types are refused before anything is recorded or connected.
        return false;
    }
    m_bindings.push_back(b);
    // Uses the object name at the time of binding; renaming the widget later does not change the
    // key.
    m_byName.insert(b.name, widget);
    return true;
}

QObject *PpgWizardPage::boundWidget(const QString &name) const
{
    return m_byName.value(name);
}

// The result points into m_bindings, so do not keep it across a call that binds another widget.
const PpgWizardPage::Binding *PpgWizardPage::bindingOf(QObject *w) const
{
    for (const Binding &b : m_bindings)
        if (b.widget == w)
            return &b;
    return nullptr;
}

void PpgWizardPage::showBinding(const Binding &b)
{
    QObject *w = b.widget;
    if (!w)
        return;
    const QVariant v = b.field->toVariant();
    // Without this, setting the widget would send its change signal and come back to changed() as
    // if the user had edited it.
    QSignalBlocker block(w);
    switch (b.kind) {
    case Amount:
    case DisplayAmount:
        if (auto *dl = qobject_cast<DoubleLineEdit *>(w))
            dl->setValue(v.toDouble());
        else if (auto *le = qobject_cast<QLineEdit *>(w))
            le->setText(b.field->toText());
        break;
    case Text:
        static_cast<QLineEdit *>(w)->setText(b.field->toText());
        break;
    case Check:
        static_cast<QCheckBox *>(w)->setChecked(v.toBool());
        break;
    case Choice: {
        auto *g = static_cast<QButtonGroup *>(w);
        const QList<QAbstractButton *> buttons = g->buttons();
        // Blocking the group does not silence its buttons, so each is blocked too until the end of
        // this case.
        std::vector<QSignalBlocker> blockers;
        for (QAbstractButton *btn : buttons)
            blockers.emplace_back(btn);
        if (QAbstractButton *btn = g->button(v.toInt())) {
            btn->setChecked(true);
        } else {
            // No button for the value (-1: not answered): none is checked.
            const bool exclusive = g->exclusive();
            // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
            // for the loop and then put back as it was.
            g->setExclusive(false);
            for (QAbstractButton *btn : buttons)
                btn->setChecked(false);
            g->setExclusive(exclusive);
        }
        break;
    }
    case List: {
        auto *combo = static_cast<QComboBox *>(w);
        // The item data is matched first; for a string field the visible text is tried next. If
        // neither fits, index -1 leaves the list without a selection.
        int i = combo->findData(v);
        if (i < 0 && b.field->kind() == FK_String)
            i = combo->findText(v.toString());
        combo->setCurrentIndex(i);
        break;
    }
    case Date:
        // StyledDateEdit is handed the date even when it is invalid; a plain date editor keeps its
        // previous date in that case.
        if (auto *sd = qobject_cast<StyledDateEdit *>(w))
            sd->setDateValue(v.toDate());
        else if (v.toDate().isValid())
            static_cast<QDateEdit *>(w)->setDate(v.toDate());
        break;
    case Spin:
        static_cast<QSpinBox *>(w)->setValue(v.toInt());
        break;
    }
}

void PpgWizardPage::storeBinding(const Binding &b)
{
    QObject *w = b.widget;
    if (!w)
        return;
    // Stays invalid when the widget has no usable value, and the field is then not touched.
    QVariant v;
    switch (b.kind) {
    case DisplayAmount:
        // A display amount flows only from field to widget.
        return;
    case Amount:
        if (auto *dl = qobject_cast<DoubleLineEdit *>(w)) {
            bool ok = false;
            const double d = dl->value(&ok);
            // Text that is not an amount leaves v invalid, so the field keeps its value and is not
            // set to 0.
            if (ok)
                v = d;
        } else {
            // A plain line edit passes its text on and leaves the conversion to the field.
            v = static_cast<QLineEdit *>(w)->text();
        }
        break;
    case Text:
        v = static_cast<QLineEdit *>(w)->text();
        break;
    case Check:
        v = static_cast<QCheckBox *>(w)->checkState() == Qt::Checked;
        break;
    case Choice:
        // checkedId() is -1 when no button is checked, the same value showBinding() shows as
        // unanswered.
        v = static_cast<QButtonGroup *>(w)->checkedId();
        break;
    case List: {
        auto *combo = static_cast<QComboBox *>(w);
        v = combo->currentData();
        // Items without data store their text in a string field and their row in others: the third
        // row gives 2, and no selection gives 0.
        if (!v.isValid())
            v = b.field->kind() == FK_String ? QVariant(combo->currentText()) : QVariant(combo->currentIndex() < 0 ? 0 : combo->currentIndex());
        break;
    }
    case Date:
        // A blank date is stored as an empty string, since sd->date() would still return some
        // date.
        if (auto *sd = qobject_cast<StyledDateEdit *>(w))
            v = sd->isBlank() ? QVariant(QString()) : QVariant(sd->date());
        else
            v = static_cast<QDateEdit *>(w)->date();
        break;
    case Spin:
        v = static_cast<QSpinBox *>(w)->value();
        break;
    }
    // A value the field cannot take leaves the field as it was.
    if (v.isValid())
        b.field->fromVariant(v);
}

void PpgWizardPage::GetDataFromDoc()
{
    for (const Binding &b : m_bindings)
        showBinding(b);
}

void PpgWizardPage::PutDataToDoc()
{
    for (const Binding &b : m_bindings)
        storeBinding(b);
}

// Common end of the slots below: w is the object that sent the signal, and one without a binding
// is ignored.
void PpgWizardPage::changed(QObject *w)
{
    const Binding *b = bindingOf(w);
    // m_busy stops a signal raised during the recalculation from starting another one.
    if (!b || m_busy)
        return;
    // Text typed but not yet finished elsewhere (a list changed by the wheel
    // while an editor has the focus) is kept: it is stored before the fields
    // are shown again.
    for (const Binding &o : m_bindings) {
        auto *le = qobject_cast<QLineEdit *>(o.widget.data());
        // setText() clears the modified flag, so this picks out text typed by the user and not
        // values the page has shown.
        if (&o != b && le && le->isModified() && (o.kind == Text || o.kind == Amount)) {
            storeBinding(o);
            // The text is now in the field, so the next change need not store it again.
            le->setModified(false);
        }
    }
    // The comparison uses the field's value and not the text: retyping 5 as 5.00 in an amount
    // leaves the value equal and ends here.
    const QVariant before = b->field->toVariant();
    storeBinding(*b);
    // Leaving an editor without a change is not an edit.
    if (b->field->toVariant() == before)
        return;
    m_busy = true;
    if (m_data)
        m_data->Calculate();
    else if (m_form)
        m_form->Calculate();
    // Shows the bound fields again, the edited one included, because the calculation may have
    // changed others and the amount typed gets its display format.
    GetDataFromDoc();
    m_busy = false;
}

// sender() is set only while a signal is being delivered, so these slots work through their
// connections and not when called directly.
void PpgWizardPage::onStringEditFinished() { changed(sender()); }
void PpgWizardPage::onFloatEditFinished() { changed(sender()); }
void PpgWizardPage::onBoolChanged(int) { changed(sender()); }
// The sender is the button group, which is the object bound in bindWidget(), not the button
// clicked.
void PpgWizardPage::onRadioIdClicked(int) { changed(sender()); }
void PpgWizardPage::onCmbCurIndexChanged(int) { changed(sender()); }
void PpgWizardPage::onDateChanged(const QDate &) { changed(sender()); }
void PpgWizardPage::onSpinValueChanged(int) { changed(sender()); }
