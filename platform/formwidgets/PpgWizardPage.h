#pragma once
// A wizard page whose widgets are bound to the fields of a data object (or
// of a form object when it has no data object). AssociateFormData() pairs
// each widget named "fld_" + field name with its field; a change in a bound
// widget stores the value, runs the data object's Calculate() and shows the
// fields again (a signal that changes no value, such as leaving an editor
// untouched, does nothing).
//
// Bindable widgets: QLineEdit (StringLineEdit, DoubleLineEdit; a disabled
// DoubleLineEdit is a display amount, shown only), QCheckBox (StyledCheckBox),
// QComboBox (CT1ComboBox; by item data), QDateEdit (StyledDateEdit), QSpinBox,
// and a QButtonGroup of radio buttons named like the group plus "_0", "_1"...
// whose button ids are those suffixes and whose checked id is the int value.
#include <QWizardPage>
#include <QHash>
#include <QPointer>
#include <vector>

class CWSBaseData;
class CTaxData_Form;
class CFieldList;
class CBaseField;
class QButtonGroup;

class PpgWizardPage : public QWizardPage
{
    Q_OBJECT
public:
    PpgWizardPage(CWSBaseData *data, CTaxData_Form *form, QWidget *parent = nullptr);
    ~PpgWizardPage() override;

    CWSBaseData *getData() const { return m_data; }
    CTaxData_Form *getFormObj() const { return m_form; }

    // Pairs the widgets with their fields. The base binds every declared field
    // that has a widget of that name; a page may bind its own selection in its
    // own order with bindField / bindWidget instead.
    virtual void AssociateFormData();
    // Fields to widgets, signals blocked.
    virtual void GetDataFromDoc();
    // Widgets to fields (display amounts excepted).
    virtual void PutDataToDoc();

    // Stores every bound widget; true.
    bool validatePage() override;
    void initializePage() override;

    // Runs AssociateFormData and shows the fields, once; the wizard calls it
    // before the page is first initialised or shown.
    void ensureAssociated();

    // Binds the widget (or button group) named "fld_" + name, or name itself
    // when it already starts with "fld_", to the field of that name (with or
    // without the "fld_" prefix). False when either is missing.
    bool bindField(const QString &name);
    // Binds a given widget or button group to a given field.
    bool bindWidget(QObject *widget, CBaseField *field);

    QObject *boundWidget(const QString &name) const;
    int boundCount() const { return int(m_bindings.size()); }

protected:
    bool event(QEvent *e) override;

protected Q_SLOTS:
    void onStringEditFinished();
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate &d);
    void onSpinValueChanged(int value);

private:
    enum Kind { Text, Amount, DisplayAmount, Check, Choice, List, Date, Spin };
    struct Binding
    {
        QPointer<QObject> widget;
        CBaseField *field;
        Kind kind;
        QString name;
    };
    CFieldList *fields() const;
    QObject *findBindable(const QString &widgetName);
    QButtonGroup *groupFromButtons(const QString &groupName);
    const Binding *bindingOf(QObject *w) const;
    void showBinding(const Binding &b);
    void storeBinding(const Binding &b);
    void changed(QObject *w);

    CWSBaseData *m_data;
    CTaxData_Form *m_form;
    std::vector<Binding> m_bindings;
    QHash<QString, QObject *> m_byName;
    bool m_associated = false;
    bool m_busy = false;
};
