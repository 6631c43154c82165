#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv()
{
    addField(fld_NewTaxProv, "NewTaxProv", "", "New tax province");
    addField(fld_ChgBoth, "ChgBoth", "", "Change both returns");
}
