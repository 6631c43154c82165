#include "TaxData_Wizard_General.h"

TaxData_Wizard_General::TaxData_Wizard_General() : CTaxData_Form(FROM_WIZARD, 1)
{
    FT_REGISTER(TAXDATA_WIZARD_GENERAL_FIELDS);
}
