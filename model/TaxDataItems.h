#pragma once
// The items of one person's return. Each owns its object.
#include "CTaxData_Form.h"

class TaxData_TaxNote;

struct STRUCT_FORMDATA_ITEM_2004
{
    int type = 0;     // ENUMTYPE_FORM
    int id = 0;
    int sharedId = 0; // the ID of the spouse's linked copy, 0 for none
    CTaxData_Form *pForm = nullptr;
};

struct STRUCT_SLIPDATA_ITEM_2004
{
    int type = 0; // ENUMTYPE_SLIP
    int id = 0;
    int sharedId = 0;
    CTaxData_Form *pSlip = nullptr;
};

struct STRUCT_NOTEDATA_ITEM_2004
{
    int id = 0;
    TaxData_TaxNote *pNote = nullptr;
};

struct STRUCT_WIZDATA_ITEM_2004
{
    int type = 0; // ENUMTYPE_TAXWIZARD
    CTaxData_Form *pData = nullptr;
};
