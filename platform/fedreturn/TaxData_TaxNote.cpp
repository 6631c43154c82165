/*
 * Registers the note's two fields and supplies a label even for an untitled note.
 */
#include "TaxData_TaxNote.h"

TaxData_TaxNote::TaxData_TaxNote() : CTaxData_Form(FROM_FORM, 0)
{
    FT_REGISTER(TAXDATA_TAXNOTE_FIELDS);
}

void TaxData_TaxNote::GetDisplayName(CString &out)
{
    const QString t = title.value().trimmed();
    out = t.isEmpty() ? QStringLiteral("Note") : t;
}
