#pragma once
// The answers of the new-return wizard: the taxpayer's (and spouse's) basic
// facts and the optional forms to start with. Widgets bind to the fields by
// the "fld_" names below.
#include "CBoolField.h"
#include "CDateField.h"
#include "CWSBaseData.h"
#include "CIntField.h"
#include "CStringField.h"

class DataNewReturnBasic : public CWSBaseData
{
public:
    DataNewReturnBasic();
    ~DataNewReturnBasic() override = default;

    // The wizard derives nothing.
    int Calculate() override { return 0; }
    // Married or common-law (the marital status compared unsigned is below 2).
    bool shouldAskSpouseInfo() const { return unsigned(int(fld_MaritalStatus)) < 2u; }

    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_sin;
    CDateField fld_dob;
    CIntField fld_TaxPronv{0};
    CIntField fld_MaritalStatus{-1};
    CStringField fld_FirstNameSpouse;
    CStringField fld_LastNameSpouse;
    CBoolField fld_Coupled;
    CBoolField fld_SpouseNonResident;
    CStringField fld_sinSpouse;
    CDateField fld_dobSpouse;
    CIntField fld_TaxPronvSpouse{0};
    CBoolField fld_bSch3;
    CBoolField fld_bSch4;
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch9;
    CBoolField fld_bSch11;
    CBoolField fld_bSch15;
    CBoolField fld_bT776;
    CBoolField fld_bT2125;
    CBoolField fld_bT1DD;
};
