#include "CNewFormPrefill.h"

void CNewFormPrefill::initNewForm(CTaxData_Form *) {}
void CNewFormPrefill::copyTaxPreparerInfo() {}
