#pragma once
// The field table of a form, slip, note or wizard class: what each field is
// (role name, CRA line or box, label, section, flags) and where it sits in the
// object, described once per class and shared by every object of the class.
//
// A class lists its fields once, in a table macro of the form
//     #define MYFORM_FIELDS(FIELD, SECTION)
//         SECTION("Heading")
//         FIELD(Amt, box14, "14", "Employment income", FD_None)
// declares the members in its body with
//     FT_DECLARE(MYFORM_FIELDS)
// (one public member per role, named after the role) and registers them in
// its constructor with
//     FT_REGISTER(MYFORM_FIELDS);
// A constructor that also registers numbered groups writes the lambda itself:
//     registerFields([this](FieldTable &ft) {
//         MYFORM_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
//         ft.section("Credits");
//         ft.addArray(credits, kCredits, "credit", "", "Credit amount");
//     });
// The lambda runs once per class, on the first object; every object then
// points at the class's table, which holds the fields its base classes
// registered before it too, and finds its fields by their offsets.
#include "CBoolField.h"
#include "CDateField.h"
#include "CFieldList.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#define FT_FIELD_TYPE_Amt CFloatField
#define FT_FIELD_TYPE_Int CIntField
#define FT_FIELD_TYPE_Str CStringField
#define FT_FIELD_TYPE_Date CDateField
#define FT_FIELD_TYPE_Bool CBoolField

#define FT_DECLARE_FIELD(kind, name, line, label, flags) FT_FIELD_TYPE_##kind name;
#define FT_DECLARE_SECTION(title)
#define FT_DECLARE(TABLE) TABLE(FT_DECLARE_FIELD, FT_DECLARE_SECTION)

// Inside a registration lambda whose table parameter is named ft.
#define FT_REGISTER_FIELD(kind, name, line, label, flags) ft.add(name, #name, line, label, flags);
#define FT_REGISTER_SECTION(title) ft.section(title);
#define FT_REGISTER(TABLE) registerFields([this](FieldTable &ft) { TABLE(FT_REGISTER_FIELD, FT_REGISTER_SECTION) })

class FieldTable
{
public:
    // Describes the fields the object (the first of its class) declared so
    // far, then those the build function registers on it; the section starts
    // where the object's is.
    template <class Build>
    FieldTable(CFieldList &first, const char *section, Build &build)
        : m_base(&first), m_section(section), m_prefix(first.m_table), m_prefixCount(first.m_count),
          m_entries(first.m_decls, first.m_decls + first.m_count)
    {
        // Room for a large form's fields at once; what is left over is
        // given back below.
        m_entries.reserve(m_entries.size() + kReserve);
        build(*this);
        m_base = nullptr;
        m_entries.shrink_to_fit();
        indexNames();
    }
    FieldTable(const FieldTable &) = delete;
    FieldTable &operator=(const FieldTable &) = delete;

    void section(const char *title) { m_section = title; }
    // A text field named "sin" or "...Sin" is a S.I.N. and a date field named
    // "dateOfBirth", "dob" or "...BirthDate"/"...DateOfBirth" a date of birth,
    // without their flags being spelled out.
    void add(CBaseField &f, const char *name, const char *line, const char *label, quint32 flags = FD_None);
    // The fields of a numbered group, named stem01, stem02, ... from firstIndex.
    template <class Field>
    void addArray(Field *fields, int count, const char *stem, const char *line, const char *label,
                  quint32 flags = FD_None, int firstIndex = 1)
    {
        for (int i = 0; i < count; ++i)
            add(fields[i], indexedName(stem, firstIndex + i), line, label, flags);
    }
    // The declaration flags with those the kind and name imply.
    static quint32 impliedFlags(FieldKind kind, const char *name, quint32 flags);
    // A lasting role name for the i-th field of a numbered group: the stem,
    // the number in at least two digits, then the tail ("credit07",
    // "dep03FirstName").
    const char *indexedName(const char *stem, int i, const char *tail = "");

    const std::vector<FieldDecl> &entries() const { return m_entries; }
    const char *endSection() const { return m_section; }
    // What the first object had declared before: the table it pointed at
    // (null when none or its own declarations) and how many fields.
    const FieldTable *prefixTable() const { return m_prefix; }
    size_t prefixCount() const { return m_prefixCount; }
    // The position of the first entry of that name, -1 for none.
    int indexOf(const char *name) const;

private:
    static constexpr size_t kReserve = 1024;
    void indexNames();
    char *nameRoom(size_t bytes);

    CFieldList *m_base;
    const char *m_section;
    const FieldTable *m_prefix;
    size_t m_prefixCount;
    std::vector<FieldDecl> m_entries;
    // The numbered groups' names, in blocks that never move.
    std::vector<std::unique_ptr<char[]>> m_nameBlocks;
    char *m_nameBlockNext = nullptr;
    size_t m_nameBlockLeft = 0;
    // Open addressing on the names: entry position + 1, 0 for a free slot;
    // the size is a power of two at least twice the entries.
    std::vector<std::uint32_t> m_slots;
};

template <class Build>
void CFieldList::registerFields(Build &&build)
{
    // One table per registration site, that is per class; built on the
    // first object, thread-safe.
    static const FieldTable table(*this, m_section, build);
    useFieldTable(table);
}

// Last year's amounts have no place in this year's form: every amount field
// is emptied (names, answers and dates stay).
inline void cvClearAmounts(CFieldList &form)
{
    for (const FieldDecl &d : form.fieldDecls())
        if (CBaseField *f = form.fieldOf(d); f->kind() == FK_Float)
            f->clear();
}
