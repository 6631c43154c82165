#pragma once
// The options of a prior-year import: six one-byte flags, edited by the
// import-options dialog. Start values: keep notes only.
struct STRUCT_IMPORT_LASTYEAR_PARAM
{
    bool KeepNotes = true;     // keep every tax note (else all are removed)
    bool bIncludeSFD = false;  // forms with Selected Financial Data keep their data
    bool KeepForms = false;    // keep forms and slips as they were, no conversion
    bool iCopyData = false;    // kept forms and slips keep all of their old data
    bool bMakeCoupled = false; // turn a single return into a coupled one
    bool bReserved = false;    // always 0, never read
};
static_assert(sizeof(STRUCT_IMPORT_LASTYEAR_PARAM) == 6, "six one-byte flags");
