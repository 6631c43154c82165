/*
 * Creates the RC59X form by passing type number 185 to its base.
 */
#include "TaxData_RC59X_e.h"

TaxData_RC59X_e::TaxData_RC59X_e() : TaxData_HeldOnlyForm(185) {}
