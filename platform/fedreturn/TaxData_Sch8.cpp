/*
 * Registers the fields of form type 8 and clears amounts on import unless kept.
 */
#include "TaxData_Sch8.h"

TaxData_Sch8::TaxData_Sch8() : CTaxData_Form(FROM_FORM, 8)
{
    FT_REGISTER(TAXDATA_SCH8_FIELDS);
}

void TaxData_Sch8::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
