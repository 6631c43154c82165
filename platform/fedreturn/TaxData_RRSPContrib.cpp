#include "TaxData_RRSPContrib.h"

TaxData_RRSPContrib::TaxData_RRSPContrib() : CTaxData_Form(FROM_WIZARD, 5)
{
}
