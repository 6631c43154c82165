/*
 * Creates the RC59 form by passing type number 184 to its base.
 */
#include "TaxData_RC59_e.h"

TaxData_RC59_e::TaxData_RC59_e() : TaxData_HeldOnlyForm(184) {}
