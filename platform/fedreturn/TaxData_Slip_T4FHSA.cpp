#include "TaxData_Slip_T4FHSA.h"

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : CSlipDataBase(26)
{
    TAXDATA_SLIP_T4FHSA_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&issuerName);
}
