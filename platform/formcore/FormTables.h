#pragma once
// The base library's tables of forms, slips, wizard records and jurisdictions.
//
// Texts are UTF-8 and never null (an absent text is ""). The arrays are indexed
// by type or code; anything that comes from outside (a file, a record, a widget)
// should go through the accessors below, which answer null for a number outside
// the table instead of reading past it.
#include "FormTypes.h"
#include "TaxEnums.h"

// One record per form type 0..213 (0 stands for "all forms").
struct FormInfoRecord
{
    int type;
    const char *shortName;   // tree label and display name
    const char *longName;    // description shown on the form's page and in questions
    bool bDependants;        // a new form of this type is handed the family's dependants
    const char *formName;    // the form's name in messages, counts and filing titles
    const char *identifier;  // print-engine constant name (CONST_<identifier>)
    const char *otherText;   // print template of the form; "" when it is not printed
    const char *descFile;    // description file name; "" when the form has none
};

// One record per slip type 0..26.
struct SlipInfoRecord
{
    int type;
    const char *name;        // tree label, validation count line, print-engine constant name
    const char *description; // description shown on the slip's page
};

// One record per wizard type 1..6.
struct TaxWizardInfoRecord
{
    int type;
    const char *name;
    bool bCreateAlways;      // created with every return that lacks it
};

// One record per jurisdiction code 0..16.
struct ProvInfoRecord
{
    int code;
    const char *name;        // the jurisdiction's name put on the T1
    const char *shortCode;   // CRA province code text ("ON"); own codes for 14..16
    const char *libBaseName; // plug-in base name ("ProvReturnON"); "" when there is no plug-in
};

// A form of a jurisdiction; flag set: created when the return moves to it.
struct ProvFormItem
{
    ENUMTYPE_FORM type;
    unsigned char flag;
};

// The forms of one jurisdiction code 0..13.
struct ProvFormsRecord
{
    const ProvFormItem *items; // null when count is 0
    int count;
};

constexpr int FORM_INFO_COUNT = FORM_MAX + 1;   // 0..213
constexpr int SLIP_INFO_COUNT = SLIP_MAX + 1;   // 0..26
constexpr int WIZARD_INFO_COUNT = WIZARD_MAX + 1; // 1..6; record 0 is an empty slot
constexpr int PROV_INFO_COUNT = PROV_COUNT;     // 0..16

extern const FormInfoRecord Global_Forms_Info[FORM_INFO_COUNT];
extern const SlipInfoRecord Global_Slips_Info[SLIP_INFO_COUNT];
extern const TaxWizardInfoRecord Global_TaxWizard_Info[WIZARD_INFO_COUNT];
extern const ProvInfoRecord Global_Provs_Info[PROV_INFO_COUNT];
extern const ProvFormsRecord Province_Forms_Info[PROV_SLOT_COUNT];

// Federal form types in the order the required-forms check walks them.
extern const ENUMTYPE_FORM Federal_Forms_Info[];
extern const int Federal_Forms_Num;

// Range-checked accessors: null (or 0) outside the table.
const FormInfoRecord *getFormInfo(int type);
const SlipInfoRecord *getSlipInfo(int type);
const TaxWizardInfoRecord *getTaxWizardInfo(int type);
const ProvInfoRecord *getProvInfo(int code);
const ProvFormsRecord *getProvinceFormsInfo(int code);
ENUMTYPE_FORM getFederalForm(int index);

// Text accessors: "" outside the table.
const char *getFormShortName(int type);
const char *getFormLongName(int type);
const char *getFormName(int type);
const char *getSlipName(int type);
const char *getSlipDescription(int type);
const char *getTaxWizardName(int type);
const char *getProvName(int code);
const char *getProvShortCode(int code);
