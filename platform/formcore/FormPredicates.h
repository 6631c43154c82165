#pragma once
// What the base library knows about each form, slip and jurisdiction number.
// Every predicate answers false (or 0) for a number outside its table.
#include <QString>
#include "TaxEnums.h"

// The type may appear several times in one return. Lookups of any other type
// count several items as none.
bool IsMultipleForm(ENUMTYPE_FORM type);
// Forms no longer in use: dropped when a return is read, never printed.
// The jurisdiction does not change the answer in this edition.
bool IsFormExpired(ENUMTYPE_FORM type, int jurisdiction);
// Forms that carry Selected Financial Data.
bool IsSFDForm(ENUMTYPE_FORM type);
// Forms and slips that may be shared with the spouse.
bool IsFormSharable(ENUMTYPE_FORM type);
bool IsSlipSharable(ENUMTYPE_SLIP type);
// Forms a return of the jurisdiction must hold for the purpose (bit 0: EFILE).
bool IsFormMandatory(unsigned char purpose, int jurisdiction, ENUMTYPE_FORM type);
// Jurisdictions that have a plug-in: the provinces and territories but Quebec.
bool IsProvinceSupported(int code);
// The jurisdiction a form belongs to; 0 for a federal form.
ENUMTYPE_PROVINCE getFormProv(ENUMTYPE_FORM type);
// A province or territory short code ("ON", "qc", " yt ") to its code 1..13;
// PROV_NONE for anything else.
ENUMTYPE_PROVINCE getProvince(const QString &text);
