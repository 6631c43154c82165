#pragma once
// Numbering shared by the form library and the system.

// Jurisdiction codes: 0 none, 1..13 the provinces and territories, 14..16 the
// non-resident kinds of this edition (15 is a T1159-only return).
enum ENUMTYPE_PROVINCE : int {
    PROV_NONE = 0,
    PROV_AB = 1,
    PROV_BC = 2,
    PROV_MB = 3,
    PROV_NB = 4,
    PROV_NL = 5,
    PROV_NS = 6,
    PROV_NT = 7,
    PROV_NU = 8,
    PROV_ON = 9,
    PROV_PE = 10,
    PROV_QC = 11,
    PROV_SK = 12,
    PROV_YT = 13,
    PROV_NR = 14,
    PROV_NR_T1159 = 15,
    PROV_NR_217 = 16,
    PROV_COUNT = 17,
};
constexpr int PROV_SLOT_COUNT = 14; // plug-in slots 0..13

// What changed before a recalculation; also the kind of every data object.
enum ENUMTYPE_FROM : int {
    FROM_NONE = -1,
    FROM_FORM = 0,
    FROM_SLIP = 1,
    FROM_WIZARD = 2,
};

enum ENUM_MultiProvsTaxMgrMode : int {
    MODE_FROM_FILE = 0,
    MODE_NEW_RETURN = 1,
};

// Form types 1..213 (0 counts all forms). Named constants for the types the
// system refers to by name; every number is a valid ENUMTYPE_FORM.
typedef int ENUMTYPE_FORM;
typedef int ENUMTYPE_SLIP;
typedef int ENUMTYPE_TAXWIZARD;

constexpr int FORM_ALL = 0;
constexpr int FORM_MAX = 213;
constexpr int SLIP_MAX = 26;
constexpr int WIZARD_MAX = 6;

// Marital status on the T1: every value below 2 (and not negative) has a spouse.
enum ENUMTYPE_MARITAL_STATUS : int {
    MARITAL_NONE = -1,
    MARITAL_MARRIED = 0,
    MARITAL_COMMON_LAW = 1,
    MARITAL_WIDOWED = 2,
    MARITAL_DIVORCED = 3,
    MARITAL_SEPARATED = 4,
    MARITAL_SINGLE = 5,
};
