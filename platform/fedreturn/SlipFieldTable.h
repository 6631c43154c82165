#pragma once
// Field tables of the slip, note and wizard classes. A class lists its fields
// once, in a table macro of the form
//     #define MYSLIP_FIELDS(FIELD, SECTION)
//         SECTION("Heading")
//         FIELD(Amt, box14, "14", "Employment income", FD_None)
// and expands it twice: with SL_DECLARE_FIELD / SL_DECLARE_SECTION in the class
// body (one public member per role, named after the role) and with
// SL_REGISTER_FIELD / SL_REGISTER_SECTION in the constructor (the declarations
// of CFieldList, so record, copy, comparison and role access follow).
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

#define SL_FIELD_TYPE_Amt CFloatField
#define SL_FIELD_TYPE_Int CIntField
#define SL_FIELD_TYPE_Str CStringField
#define SL_FIELD_TYPE_Date CDateField
#define SL_FIELD_TYPE_Bool CBoolField

#define SL_DECLARE_FIELD(kind, name, line, label, flags) SL_FIELD_TYPE_##kind name;
#define SL_DECLARE_SECTION(title)
#define SL_REGISTER_FIELD(kind, name, line, label, flags) addField(name, #name, line, label, flags);
#define SL_REGISTER_SECTION(title) beginSection(title);

