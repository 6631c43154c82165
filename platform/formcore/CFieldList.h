#pragma once
// The declared fields of one data object. A class declares each field once
// (role name, CRA line or box, label, section, flags) in its constructor; the
// record, copy, comparison, role access and generic pages all come from here.
#include "CBaseField.h"
#include "FieldChoices.h"
#include <QVariant>
#include <cstddef>
#include <vector>

class FieldTable;
class MyDataStream;

// Declaration flags (what a field is, not what it holds).
enum FieldDeclFlag : quint32 {
    FD_None = 0,
    FD_Calculated = 0x0001, // the form computes it: shown read-only
    FD_Password = 0x0002,   // edited with password echo, never shown
    FD_Hidden = 0x0004,     // kept in the record, no editor on the page
    FD_Percent = 0x0008,    // a rate in percent
    FD_NotStored = 0x0010,  // neither written to nor read from the record
    // What an editor accepts (entry checks of the pages):
    FD_Signed = 0x0020,    // an amount that may be negative (a net figure, a gain or loss)
    FD_Sin = 0x0040,       // a social insurance number (check digit)
    FD_BirthDate = 0x0080, // a date of birth (1900 to the tax year)
    // Bits 24 to 31 hold the field's choice list: FD_Choice(FC_...).
};

// What one field is and where it sits: shared by every object of a class
// (the field itself is CFieldList::fieldOf(decl) on a given object).
struct FieldDecl
{
    const char *name;    // role name, unique within the object
    const char *line;    // CRA line or box number, "" where none
    const char *label;   // what a preparer reads beside the editor
    const char *section; // heading the field is grouped under
    quint32 flags;
    std::ptrdiff_t offset; // of the field from its object's CFieldList
    FieldKind kind;        // of the field

    bool isCalculated() const { return flags & FD_Calculated; }
    FieldChoice choice() const { return FieldChoices::ofFlags(flags); }
};

class CFieldList
{
public:
    CFieldList() = default;
    virtual ~CFieldList() = default;
    CFieldList(const CFieldList &) = delete;
    CFieldList &operator=(const CFieldList &) = delete;

    // The declarations in their order, as a range.
    class Decls
    {
    public:
        Decls(const FieldDecl *begin, size_t count) : m_begin(begin), m_count(count) {}
        const FieldDecl *begin() const { return m_begin; }
        const FieldDecl *end() const { return m_begin + m_count; }
        size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        const FieldDecl &operator[](size_t i) const { return m_begin[i]; }

    private:
        const FieldDecl *m_begin;
        size_t m_count;
    };

    Decls fieldDecls() const { return Decls(m_decls, m_count); }
    int fieldCount() const { return int(m_count); }
    // This object's field of a declaration of its own class.
    CBaseField *fieldOf(const FieldDecl &d) const
    {
        return reinterpret_cast<CBaseField *>(const_cast<char *>(reinterpret_cast<const char *>(this)) + d.offset);
    }
    const FieldDecl *findDecl(const char *name) const;
    const FieldDecl *findDecl(const QString &name) const;
    CBaseField *field(const QString &name) const;
    CBaseField *field(const char *name) const;

    // Role access: QVariant() when no such field; setValue returns false for an
    // unknown role or a value the field's kind cannot take.
    QVariant value(const QString &name) const;
    bool setValue(const QString &name, const QVariant &v);
    double amount(const QString &name) const; // 0 for a missing or non-amount field
    // The same by a role name given as a C string, without making a QString of it.
    QVariant value(const char *name) const;
    bool setValue(const char *name, const QVariant &v);
    double amount(const char *name) const;

    // Generic record: a count, then each field as kind byte + attributes + value.
    void writeFields(MyDataStream &ar) const;
    bool readFields(MyDataStream &ar);
    // Whole-field copy and comparison against an object of the same class.
    void copyFieldsFrom(const CFieldList &o);
    bool fieldsDiffer(const CFieldList &o) const;
    void clearFields();

protected:
    void beginSection(const char *title) { m_section = title; }
    // A text field named "sin" or "...Sin" is a S.I.N. and a date field named
    // "dateOfBirth", "dob" or "...BirthDate"/"...DateOfBirth" a date of birth,
    // without their flags being spelled out.
    void addField(CBaseField &f, const char *name, const char *line, const char *label, quint32 flags = FD_None);
    // Declares the fields through the class's shared table (FieldTable.h):
    // the build function runs on the first object of the class only.
    template <class Build>
    void registerFields(Build &&build);
    void useFieldTable(const FieldTable &table);
    // A class whose record grew keeps reading the records written before:
    // given the field count such a record stores, the fields it held, in
    // their order (empty for the current layout). Fields a record does not
    // hold keep the values the object had.
    virtual std::vector<CBaseField *> earlierLayout(qint32 storedCount);

private:
    friend class FieldTable;
    // Makes the declarations this object's own (to add to them).
    void ownDecls();
    // readFields for the current layout from a stream reading from memory.
    bool readFieldsFromMemory(MyDataStream &ar, qint32 storedCount);

    // The declarations: those of the class's shared table, or m_own.
    const FieldDecl *m_decls = nullptr;
    size_t m_count = 0;
    // The shared table m_decls points into, for finding a role by name; null
    // when the declarations are the object's own (added one by one, or from
    // tables that do not build on each other).
    const FieldTable *m_table = nullptr;
    std::vector<FieldDecl> m_own;
    const char *m_section = "";
};
