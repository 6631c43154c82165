#include "TaxData_Sch12_MultigHomeReno.h"

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(FROM_FORM, 133)
{
}
