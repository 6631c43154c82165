#include "TaxData_LastYearAmounts.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CTaxData_Form(FROM_WIZARD, 2)
{
    TAXDATA_LASTYEARAMOUNTS_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}
