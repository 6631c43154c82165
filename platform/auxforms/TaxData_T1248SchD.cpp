#include "TaxData_T1248SchD.h"

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(FROM_FORM, 207)
{
}
