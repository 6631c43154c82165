#pragma once
// Plausible values for the identity fields of a form after the generic test
// fill: a valid S.I.N., a real postal code, 100 per cent shares, a province
// code, the tax year. Roles are matched by name, so any form can use it.
class CFieldList;

class CFormTestValues
{
public:
    static constexpr const char *kSin = "046454286";
    static constexpr const char *kSpouseSin = "193456787";
    static constexpr const char *kPostalCode = "K2P 1L4";

    static void applyIdentity(CFieldList &fields);
};
