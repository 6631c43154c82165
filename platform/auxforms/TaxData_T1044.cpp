/*
 * Creates the T1044 form by passing type number 186 to its base.
 */
#include "TaxData_T1044.h"

TaxData_T1044::TaxData_T1044() : TaxData_HeldOnlyForm(186) {}
