#pragma once
// Helpers for a form's field table. A form lists its fields once, in a table
// macro of the form
//     #define MYFORM_FIELDS(FIELD, SECTION)
//         SECTION("Heading")
//         FIELD(Amt, role, "CRA line", "Label", flags)
// The class body expands the table with CV_DECLARE_FIELD / CV_DECLARE_SECTION
// (one public member per role, named after the role) and the constructor with
// CV_REGISTER_FIELD / CV_REGISTER_SECTION (the declarations of CFieldList).
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CFieldList.h"
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#define CV_FIELD_TYPE_Amt CFloatField
#define CV_FIELD_TYPE_Int CIntField
#define CV_FIELD_TYPE_Str CStringField
#define CV_FIELD_TYPE_Date CDateField
#define CV_FIELD_TYPE_Bool CBoolField

#define CV_DECLARE_FIELD(kind, name, line, label, flags) CV_FIELD_TYPE_##kind name;
#define CV_DECLARE_SECTION(title)
#define CV_REGISTER_FIELD(kind, name, line, label, flags) addField(name, #name, line, label, flags);
#define CV_REGISTER_SECTION(title) beginSection(title);

// A lasting role name for the i-th field of a numbered group ("credit07").
inline const char *cvIndexedName(const char *stem, int i)
{
    static std::mutex lock;
    static std::set<std::string> names;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", i);
    std::lock_guard<std::mutex> g(lock);
    return names.insert(std::string(stem) + buf).first->c_str();
}

// Last year's amounts have no place in this year's form: every amount field
// is emptied (names, answers and dates stay).
inline void cvClearAmounts(CFieldList &form)
{
    for (const FieldDecl &d : form.fieldDecls())
        if (d.field->kind() == FK_Float)
            d.field->clear();
}
