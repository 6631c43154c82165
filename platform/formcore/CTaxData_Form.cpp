/*
 * Gives form objects their shared behaviour: copying, comparing, storing, naming, page creation
 * and test data, mostly driven by the declared field list. A stored record is the flag byte and
 * then the fields, written and read in that order. The calculation, validation and filing methods
 * do nothing here and report no findings, so a form overrides just the ones it needs.
 */
#include "CTaxData_Form.h"
#include "FormTables.h"
#include "CTaxPageMakers.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "MyDataStream.h"
#include <QFile>
#include <typeinfo>

CTaxData_Form::CTaxData_Form(int kind, qint16 type) : m_iKind(kind), m_sType(type) {}

CTaxData_Form::~CTaxData_Form() = default;

CTaxData_Form &CTaxData_Form::operator=(const CTaxData_Form &o)
{
    // A source of another class leaves this object unchanged without notice. Kind, type, removal
    // lock, coupled mark, main province and dependants pointer are not part of the copy and stay
    // as they were.
    if (this != &o && typeid(*this) == typeid(o)) {
        copyFieldsFrom(o);
        m_byFlags = o.m_byFlags;
    }
    return *this;
}

void CTaxData_Form::CopyFrom(CTaxData_Form *source)
{
    if (source)
        *this = *source;
}

bool CTaxData_Form::IsDifferent(CTaxData_Form *other)
{
    // The type number comes from the constructor, so two objects of one class can differ in it and
    // then count as different; so does a missing object.
    if (!other || typeid(*this) != typeid(*other) || other->m_sType != m_sType)
        return true;
    return m_byFlags != other->m_byFlags || fieldsDiffer(*other);
}

bool CTaxData_Form::ImportLastYear(unsigned char, int) { return true; }
void CTaxData_Form::AdjustImportedData(bool) {}

void CTaxData_Form::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    // Goes through the virtual CopyFrom, so a class that overrides it also changes how twins are
    // synchronised.
    CopyFrom(changedTwin);
}

bool CTaxData_Form::HasSharedComponent() { return false; }

bool CTaxData_Form::Serialize(int, const CString &, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << m_byFlags;
        writeFields(ar);
        return ar.ok();
    }
    // Read into a local first, so a failed read keeps the old flags.
    quint8 flags = 0;
    ar >> flags;
    if (!ar.ok())
        return false;
    m_byFlags = flags;
    return readFields(ar);
}

void CTaxData_Form::GetDisplayName(CString &out)
{
    // The name the tables give the form ("Schedule 5", "T4"); the number only
    // for a type the tables do not know.
    const int type = m_sType;
    const char *name = m_iKind == FROM_SLIP     ? getSlipName(type)
                       : m_iKind == FROM_WIZARD ? getTaxWizardName(type)
                                                : getFormShortName(type);
    // A null or empty table name falls back to the number: type 6 would read "Form 6".
    out = name && *name ? CString(name) : CString::Formatted("Form %d", type);
}

// The pages the registered maker builds (the widget library's generic page
// from the declared fields, none when no field is shown). The window is not
// needed to build them (and may be null).
void CTaxData_Form::CreatePages(std::list<BaseTaxPage *> &pages, Form_Return *ret)
{
    CTaxPageMakers::makePages(*this, pages, ret);
}

void CTaxData_Form::Calculate() {}
void CTaxData_Form::CalculateSlip() {}
void CTaxData_Form::AnyMsgBeforeNetfile(std::list<CString> &) {}
int CTaxData_Form::Validate(int, std::list<CString> &) { return 0; }
void CTaxData_Form::CalculatePass() {}
int CTaxData_Form::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &) { return 0; }
// Keeps the pointer only; the destructor does not free the structure.
void CTaxData_Form::SetDependantInfo(DependantInfoStruct *deps) { m_pDeps = deps; }
namespace {
// One short text file per description: the form's type, its constant name and
// the data version. A file that cannot be written is skipped.
void writeDescription(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // Truncate makes a new run replace the old file.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        f.write(text);
}
} // namespace

int CTaxData_Form::WriteJavaFileDeclaration(const QString &folder, const QString &name, int)
{
    writeDescription(folder + '/' + name + ".java",
                     QStringLiteral("// %1 %2\n").arg(m_sType).arg(name).toUtf8());
    // Returns 0 even when the file could not be written.
    return 0;
}

int CTaxData_Form::WriteJavaXMLDescription(const QString &folder, const QString &name, const QString &descFile,
                                           int version)
{
    writeDescription(folder + '/' + descFile,
                     QStringLiteral("<form type=\"%1\" name=\"%2\" version=\"%3\"/>\n")
                         .arg(m_sType).arg(name).arg(version).toUtf8());
    return 0;
}

int CTaxData_Form::WriteJavaFileContruction(const QString &folder, const QString &name, const QString &descFile,
                                            int version)
{
    writeDescription(folder + '/' + descFile,
                     QStringLiteral("<construction type=\"%1\" name=\"%2\" version=\"%3\"/>\n")
                         .arg(m_sType).arg(name).arg(version).toUtf8());
    return 0;
}

void CTaxData_Form::FillTestValues()
{
    // Counts filled fields only; skipped ones do not advance it. A float, a date and a bool filled
    // in that order get 100.25, 3 January 1970 and false.
    int i = 1;
    for (const FieldDecl &d : fieldDecls()) {
        if (d.flags & (FD_Calculated | FD_Password))
            continue;
        CBaseField *f = fieldOf(d);
        switch (f->kind()) {
        case FK_Float: *static_cast<CFloatField *>(f) = 100.0 * i + 0.25; break;
        case FK_Int: *static_cast<CIntField *>(f) = 1; break;
        case FK_String: *static_cast<CStringField *>(f) = QString::fromUtf8(d.label).left(20); break;
        case FK_Date: *static_cast<CDateField *>(f) = QDate(1970, 1, 1).addDays(i); break;
        case FK_Bool: *static_cast<CBoolField *>(f) = (i % 2) == 0; break;
        }
        ++i;
    }
}
