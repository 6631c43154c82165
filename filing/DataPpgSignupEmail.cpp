/*
 * Registers the sign-up answer under its name; calculation leaves it as entered.
 */
#include "DataPpgSignupEmail.h"

DataPpgSignupEmail::DataPpgSignupEmail()
{
    addField(fld_signup, "fld_signup", "", "Online mail sign-up");
}

int DataPpgSignupEmail::Calculate()
{
    return 0;
}
