#pragma once
// The parameter block handed to every record writer of one electronic-return
// run: where the XML goes and the map of every field written so far.
#include "CString.h"
#include "STRUCT_NETFILE_TIA_FIELD_TYPE.h"
#include <map>

typedef std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> NetfileFieldMap;

enum {
    NETFILE_MODE_EFILE = 1,
    NETFILE_MODE_NETFILE = 2,
};

enum {
    NETFILE_PURPOSE_XML = 0,
    NETFILE_PURPOSE_BARCODE = 2,
};

struct NetfileGenObjParamStru
{
    unsigned char mode = NETFILE_MODE_NETFILE;
    // NETFILE_PURPOSE_XML: fields are written to output and entered in the
    // map; NETFILE_PURPOSE_BARCODE: only entered in the map.
    unsigned char purpose = NETFILE_PURPOSE_XML;
    CString *output = nullptr;
    int *counter = nullptr;
    NetfileFieldMap *fieldMap = nullptr;
    // The number of T2209 forms visited so far.
    int formCounter = 0;

    // True for an EFILE run (the NETFILE bit clear).
    bool isEfile() const { return (mode & NETFILE_MODE_NETFILE) == 0; }
};
