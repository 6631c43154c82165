#pragma once
// The answer of the online-mail sign-up page: -1 not answered, 0 the
// taxpayer wants to sign up, 1 the taxpayer declines.
#include "CIntField.h"
#include "CWSBaseData.h"

class DataPpgSignupEmail : public CWSBaseData
{
public:
    DataPpgSignupEmail();

    int Calculate() override;

    CIntField fld_signup{-1};
};
