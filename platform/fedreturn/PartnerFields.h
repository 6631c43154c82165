#pragma once
// The three partners or co-owners of a business or property statement, named
// partnerName1..3, partnerAddress1..3 and partnerShare1..3 in its record.
#include "CFieldNames.h"
#include "FieldTable.h"

inline void registerPartnerFields(FieldTable &ft, CStringField *name, CStringField *address, CFloatField *share)
{
    ft.section("Partners");
    for (int i = 0; i < 3; ++i)
        ft.add(name[i], CFieldNames::numbered("partnerName", i + 1), "", CFieldNames::numbered("Partner name ", i + 1));
    for (int i = 0; i < 3; ++i)
        ft.add(address[i], CFieldNames::numbered("partnerAddress", i + 1), "",
               CFieldNames::numbered("Partner address ", i + 1));
    for (int i = 0; i < 3; ++i)
        ft.add(share[i], CFieldNames::numbered("partnerShare", i + 1), "", CFieldNames::numbered("Partner share ", i + 1),
               FD_Percent);
}
