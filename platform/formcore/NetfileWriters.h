#pragma once
// The record writers of the electronic return's free-format fields. Each one
// enters the field in the block's field map under its line code (a later
// write of the same code replaces the entry) and, when the block's purpose is
// the XML, appends the field's element to the block's output text:
//     <ffd:Line10100>1234.56</ffd:Line10100>CR LF
// Amounts are rounded half away from zero to cents and written with two
// decimals and no thousands separator ("-12.30", never "-0.00"); numbers are
// written in decimal. A null map or output is skipped.
#include "CString.h"
#include "NetfileGenObjParamStru.h"

#include <initializer_list>

class CFieldList;
class CFloatField;

// The element name of a line code ("ffd:Line10100").
CString netfileFieldTag(int lineCode);

// An amount (type 2).
void NETFILE_DOLLAR_VALUE_Func(int lineCode, double amount, NetfileGenObjParamStru &param);
// A number (type 3).
void NETFILE_NUMERIC_VALUE_Func(int lineCode, long long number, NetfileGenObjParamStru &param);
// An amount, written as 1 when it rounds to zero cents.
void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int lineCode, double amount, NetfileGenObjParamStru &param);
// The same for a form's amount field.
void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int lineCode, const CFloatField &field,
                                             NetfileGenObjParamStru &param);

// Writes every field of a form whose line is a CRA line code (digits only):
// an amount that does not round to zero cents with NETFILE_DOLLAR_VALUE_Func,
// a non-zero number or a set check box with NETFILE_NUMERIC_VALUE_Func; texts,
// dates and empty figures are left out, and so are the codes in skip (the
// caller writes them itself). A code that several fields of the form share is
// written once, from the first of them that is written. Returns the number of
// fields written.
int NETFILE_WriteFormFields(const CFieldList &form, NetfileGenObjParamStru &param,
                            std::initializer_list<int> skip = {});
