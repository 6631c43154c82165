#include "TaxData_LastYearAmounts.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CTaxData_Form(FROM_WIZARD, 2)
{
}
