/*
 * Passes form type 30 to its base class and adds no calculation.
 */
#include "TaxData_T626_New.h"

TaxData_T626_New::TaxData_T626_New() : TaxData_HeldOnlyForm(30) {}
