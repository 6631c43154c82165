#include "CProvWizardData.h"

CProvWizardData::CProvWizardData() : CTaxData_Form(FROM_WIZARD, 6)
{
    FT_REGISTER(CPROVWIZARDDATA_FIELDS);
}
