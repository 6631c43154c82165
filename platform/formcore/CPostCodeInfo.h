#pragma once
// Jurisdiction of a Canadian postal code, from its forward sortation area
// (the first three characters: letter, digit, letter).
#include <QString>
#include "TaxEnums.h"

class CPostCodeInfo
{
public:
    static CPostCodeInfo *GetInstance();

    // The jurisdiction code of the postal code's first three characters, after
    // leading blanks; lower case is accepted. A null, empty or shorter text, or
    // one that does not start like a postal code, gives PROV_NONE.
    ENUMTYPE_PROVINCE ProvFromPostCode(const char *postCode) const;
    ENUMTYPE_PROVINCE ProvFromPostCode(const QString &postCode) const;

private:
    CPostCodeInfo() = default;
    CPostCodeInfo(const CPostCodeInfo &) = delete;
    CPostCodeInfo &operator=(const CPostCodeInfo &) = delete;
};
