#pragma once
// The data object of a dialog or wizard: its fields are members declared in
// the field list under their binding names, and a class overrides Calculate
// where some fields follow from others.
#include <cstdio>
#include <map>
#include <string>
#include "CFieldList.h"
#include "CString.h"

class MyDataStream;

class CWSBaseData : public CFieldList
{
public:
    CWSBaseData() = default;
    ~CWSBaseData() override = default;

    // Recomputes derived fields; 0 when done.
    virtual int Calculate() { return 0; }
    // Same class only: copies every declared field.
    virtual void copyFrom(const CWSBaseData &o) { copyFieldsFrom(o); }
    // Writes or reads the fields; false when reading failed.
    virtual bool Serialize(MyDataStream &ar);
    virtual void ChangeToNewYearData() {}
    // "name=value" lines in declared order (line breaks and backslashes escaped).
    virtual void writeToString(CString &out) const;
    // Sets each field named in the map; names it does not know are skipped.
    // False when a value did not fit its field (that field keeps its value).
    virtual bool readFromStringMap(const std::map<std::string, CString> &values);
    virtual int WriteJavaFileDeclaration(FILE *) { return 0; }
    virtual int WriteJavaFileContruction(FILE *) { return 0; }
};
