#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QIntValidator>
#include <QSignalBlocker>

namespace {
const char *const kCalculatedStyle = "background-color: #e9eef3; color: #1d3b57;";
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

void BaseTaxPage::syncData()
{
    GetDataFromDoc();
}

QWidget *BaseTaxPage::editorFor(const QString &role) const
{
    const QByteArray r = role.toUtf8();
    for (const Binding &b : m_bindings)
        if (r == b.decl.name)
            return b.editor;
    return nullptr;
}

const BaseTaxPage::Binding *BaseTaxPage::bindingOf(QObject *editor) const
{
    for (const Binding &b : m_bindings)
        if (b.editor == editor)
            return &b;
    return nullptr;
}

QWidget *BaseTaxPage::createEditor(const FieldDecl &d)
{
    QWidget *w = nullptr;
    switch (d.field->kind()) {
    case FK_Float: {
        auto *e = new DoubleLineEdit(this);
        e->setFixedWidth(150);
        w = e;
        break;
    }
    case FK_Int: {
        auto *e = new QLineEdit(this);
        e->setValidator(new QIntValidator(e));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(110);
        w = e;
        break;
    }
    case FK_String: {
        auto *e = new StringLineEdit(this);
        e->setPasswordMode(d.flags & FD_Password);
        e->setMinimumWidth(240);
        e->setMaximumWidth(320);
        w = e;
        break;
    }
    case FK_Date: {
        auto *e = new StyledDateEdit(this);
        e->setFixedWidth(140);
        w = e;
        break;
    }
    case FK_Bool:
        w = new StyledCheckBox(this);
        break;
    }
    if (!w)
        return nullptr;
    if (d.isCalculated()) {
        if (auto *le = qobject_cast<QLineEdit *>(w))
            le->setReadOnly(true);
        else if (auto *de = qobject_cast<QDateEdit *>(w))
            de->setReadOnly(true);
        else
            w->setEnabled(false);
        w->setFocusPolicy(Qt::ClickFocus);
        w->setStyleSheet(QString::fromLatin1(kCalculatedStyle));
        w->setToolTip(tr("Calculated"));
    }
    bindEditor(w, d);
    return w;
}

void BaseTaxPage::bindEditor(QWidget *editor, const FieldDecl &d)
{
    if (!editor || !d.field)
        return;
    if (editor->objectName().isEmpty())
        editor->setObjectName(QStringLiteral("fld_") + QString::fromUtf8(d.name));
    m_bindings.push_back(Binding{editor, d});
    if (d.isCalculated())
        return;
    if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        connect(le, &QLineEdit::editingFinished, this, &BaseTaxPage::onEditFinished);
    } else if (auto *cb = qobject_cast<QCheckBox *>(editor)) {
        connect(cb, &QCheckBox::toggled, this, &BaseTaxPage::onEditFinished);
    } else if (auto *de = qobject_cast<QDateEdit *>(editor)) {
        connect(de, &QDateEdit::editingFinished, this, &BaseTaxPage::onEditFinished);
        // A date picked in the calendar is stored at once.
        connect(de, &QDateEdit::dateChanged, this, &BaseTaxPage::onDateChanged);
    }
}

void BaseTaxPage::showField(const Binding &b)
{
    QSignalBlocker block(b.editor);
    const CBaseField *f = b.decl.field;
    if (auto *dl = qobject_cast<DoubleLineEdit *>(b.editor)) {
        dl->setValue(f->kind() == FK_Float ? static_cast<const CFloatField *>(f)->value() : f->toVariant().toDouble());
    } else if (auto *le = qobject_cast<QLineEdit *>(b.editor)) {
        le->setText(f->toText());
    } else if (auto *cb = qobject_cast<QCheckBox *>(b.editor)) {
        cb->setChecked(f->toVariant().toBool());
    } else if (auto *sd = qobject_cast<StyledDateEdit *>(b.editor)) {
        sd->setDateValue(f->toVariant().toDate());
    } else if (auto *de = qobject_cast<QDateEdit *>(b.editor)) {
        const QDate d = f->toVariant().toDate();
        if (d.isValid())
            de->setDate(d);
    }
}

bool BaseTaxPage::storeField(const Binding &b)
{
    if (b.decl.isCalculated())
        return false;
    CBaseField *f = b.decl.field;
    QVariant v;
    if (auto *dl = qobject_cast<DoubleLineEdit *>(b.editor)) {
        bool ok = false;
        const double d = dl->value(&ok);
        if (ok)
            v = d;
    } else if (auto *le = qobject_cast<QLineEdit *>(b.editor)) {
        v = le->text();
    } else if (auto *cb = qobject_cast<QCheckBox *>(b.editor)) {
        v = cb->isChecked();
    } else if (auto *sd = qobject_cast<StyledDateEdit *>(b.editor)) {
        v = sd->dateValue();
        if (!sd->dateValue().isValid())
            v = QString();
    } else if (auto *de = qobject_cast<QDateEdit *>(b.editor)) {
        v = de->date();
    }
    const QVariant before = f->toVariant();
    if (!v.isValid() || !f->fromVariant(v)) {
        // Not a value of the field's kind: the field keeps its value and the
        // editor shows it again.
        showField(b);
        return false;
    }
    return f->toVariant() != before;
}

void BaseTaxPage::GetDataFromDoc()
{
    for (const Binding &b : m_bindings)
        showField(b);
}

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
    CBaseField *field = b->decl.field;
    // Amounts are shown again in their own format ("1,234.50").
    showField(*b);
    emit signalCalc(m_form, field);
}

void BaseTaxPage::onEditFinished()
{
    commit(sender());
}

void BaseTaxPage::onDateChanged()
{
    auto *de = qobject_cast<QDateEdit *>(sender());
    if (de && de->calendarPopup() && de->calendarWidget() && de->calendarWidget()->isVisible())
        commit(de);
}

bool BaseTaxPage::postToReturnWindow(QEvent *e)
{
    QObject *target = m_eventTarget;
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
