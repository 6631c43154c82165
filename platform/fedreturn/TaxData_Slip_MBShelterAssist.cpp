#include "TaxData_Slip_MBShelterAssist.h"

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : CSlipDataBase(21)
{
    TAXDATA_SLIP_MBSHELTERASSIST_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
