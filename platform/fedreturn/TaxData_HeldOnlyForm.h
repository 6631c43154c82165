#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_HELDONLYFORM_FIELDS(FIELD, SECTION) \
    SECTION("Form") \
    FIELD(Str, name, "", "Name", FD_None) \
    FIELD(Str, identifier, "", "Account or identification number", FD_None) \
    FIELD(Date, signedDate, "", "Date signed", FD_None) \
    FIELD(Amt, amount, "", "Amount", FD_None) \
    FIELD(Str, note, "", "Note", FD_None)

// The base of the forms that are held only: the return carries what was
// entered and no part of it reads them. Each such form is a class of its own
// (its type number and class name), with these fields.
class TaxData_HeldOnlyForm : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_HeldOnlyForm(qint16 type);

    void FillTestValues() override;

    FT_DECLARE(TAXDATA_HELDONLYFORM_FIELDS)
};
