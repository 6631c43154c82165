#include "TaxData_LastYearAmounts.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CTaxData_Form(FROM_WIZARD, 2)
{
    FT_REGISTER(TAXDATA_LASTYEARAMOUNTS_FIELDS);
}
