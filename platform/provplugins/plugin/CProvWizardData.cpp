#include "CProvWizardData.h"

CProvWizardData::CProvWizardData() : CTaxData_Form(FROM_WIZARD, 6)
{
    CPROVWIZARDDATA_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}
