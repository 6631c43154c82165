#include "TaxData_T2039.h"

TaxData_T2039::TaxData_T2039() : TaxData_HeldOnlyForm(199) {}
