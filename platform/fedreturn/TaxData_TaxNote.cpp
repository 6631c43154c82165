#include "TaxData_TaxNote.h"

TaxData_TaxNote::TaxData_TaxNote() : CTaxData_Form(FROM_FORM, 0)
{
}
