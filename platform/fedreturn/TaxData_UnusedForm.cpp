#include "TaxData_UnusedForm.h"

TaxData_UnusedForm::TaxData_UnusedForm(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
}
