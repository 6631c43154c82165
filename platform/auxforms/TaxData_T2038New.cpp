#include "TaxData_T2038New.h"

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(FROM_FORM, 20)
{
}
