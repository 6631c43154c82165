#include "TaxData_Slip_T5013.h"
#include "FieldTable.h"

TaxData_Slip_T5013::TaxData_Slip_T5013() : CSlipDataBase(13)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T5013_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
    box5 = 100.0;
}
