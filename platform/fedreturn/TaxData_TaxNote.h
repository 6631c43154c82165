#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// A free-text note of the return: a title (its label in the tree) and a text.
#define TAXDATA_TAXNOTE_FIELDS(FIELD, SECTION) \
    SECTION("Note") \
    FIELD(Str, title, "", "Title", FD_None) \
    FIELD(Str, text, "", "Text", FD_None)

class TaxData_TaxNote : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_TaxNote();

    // The title, trimmed; "Note" when it is blank.
    void GetDisplayName(CString &out) override;

    FT_DECLARE(TAXDATA_TAXNOTE_FIELDS)
};
