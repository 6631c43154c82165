#pragma once
// A page of a form: editors bound to the form's declared fields. An edit is
// stored into its field at once and announced with signalCalc; the window
// then recalculates and refreshes the page from the form.
#include <QWidget>
#include <QPointer>
#include <vector>
#include "CFieldList.h"

class CTaxData_Form;
class QEvent;

// The field type the page signals carry.
using CField = CBaseField;
Q_DECLARE_METATYPE(CField *)

class BaseTaxPage : public QWidget
{
    Q_OBJECT
public:
    BaseTaxPage(CTaxData_Form *form, const QString &title, QWidget *parent = nullptr);
    ~BaseTaxPage() override;

    CTaxData_Form *getForm() const { return m_form; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &t) { m_title = t; }

    // Run once after the page has been placed in its window: builds what
    // the page shows first if it is not built yet, and shows the form.
    virtual void syncData();
    // A page may build its editors on first use rather than at construction
    // (the generic page does, so that they are made where they will live:
    // inside their scroll area, under the window's sheet, and only as far as
    // the window shows at first; the rest follows). Builds every editor not
    // built yet; true when it built any. Queries about editors (editorFor,
    // boundCount) build first.
    bool ensureBuilt();
    // True once the page has built what it shows first.
    bool isBuilt() const { return m_built; }

    // The rules that style the content of every page: amount and date editor
    // widths, calculated editors, the line cells and the section boxes. A
    // container of pages carries them in its one sheet and is marked with
    // kRulesProperty; a page built outside such a container adds them to its
    // own sheet.
    static QString contentStyleSheet();
    static const char *const kRulesProperty;
    // Shows every bound field in its editor. Signals are blocked meanwhile, so
    // a refresh never stores, never emits and never recurses.
    virtual void GetDataFromDoc();
    // Stores every editor into its field; fields the form calculates are left alone.
    virtual void PutDataToDoc();
    void refreshFromForm() { GetDataFromDoc(); }
    void storeToForm() { PutDataToDoc(); }

    // The editor bound to a role, null when the role has none on this page.
    QWidget *editorFor(const QString &role);
    int boundCount();

    // Custom events for the return window (refresh, forward edit, ...) go to
    // the target set here, else to the nearest enclosing return window.
    // False when there is none; the event is then deleted.
    void setEventTarget(QObject *target) { m_eventTarget = target; }
    bool postToReturnWindow(QEvent *e);

Q_SIGNALS:
    // An edit changed a field of form (already stored).
    void signalCalc(CTaxData_Form *form, CField *field);

protected:
    // Called from the constructor of a page that builds its editors on
    // first use: buildContent() what it shows first, buildContentRest() the
    // rest. Each shows the form in what it built.
    void deferBuild() { m_built = false; }
    virtual void buildContent() {}
    virtual void buildContentRest() {}
    int boundCountSoFar() const { return int(m_bindings.size()); }
    // Shows the fields of the bindings from first on (those just built).
    void showBindingsFrom(int first);

    // An editor of the field's kind, bound to it and named "fld_" + role:
    // amounts DoubleLineEdit, whole numbers a line edit, texts StringLineEdit
    // (password echo for FD_Password), dates StyledDateEdit, yes/no
    // StyledCheckBox. Calculated fields get a read-only, shaded editor.
    // The editor's parent is parent, or the page.
    QWidget *createEditor(const FieldDecl &d, QWidget *parent = nullptr);
    // Binds an editor of one's own (QLineEdit, QCheckBox or QDateEdit) to a field.
    void bindEditor(QWidget *editor, const FieldDecl &d);

    // The entry checks of an edited value: an amount within what the field
    // shows and not negative unless the field is signed; a date of birth
    // from 1900 to the tax year; a S.I.N. with a valid check digit (kept as
    // its digits). False with the reason when the value is refused.
    bool acceptEntry(const FieldDecl &d, QVariant &v, QString &why) const;

private Q_SLOTS:
    void onEditFinished();
    void onDateChanged();

private:
    struct Binding
    {
        QWidget *editor;
        FieldDecl decl;
        CBaseField *field; // the page's form's field of decl
    };
    const Binding *bindingOf(QObject *editor) const;
    void showField(const Binding &b);
    // Stores the editor into the field; true when the field's value changed.
    bool storeField(const Binding &b);
    void commit(QObject *editor);
    // Builds what the page shows first; true when it did.
    bool buildFirst();

    CTaxData_Form *m_form;
    QString m_title;
    std::vector<Binding> m_bindings;
    QPointer<QObject> m_eventTarget;
    bool m_built = true;
};
