#pragma once
// The keys of the EFILE filing envelope that come from the return and from
// the preparer's settings: the EFILER number and password, the T183's
// document control number and review choices, the first-time filer's names,
// the discounter's registration number and the e-signature blocks.
#include "CString.h"
#include "FormTypes.h"
#include "TemplateUtil.h"

class IndividualTaxData;

class CEfileKeyMap
{
public:
    // What the envelope takes from the settings. The caller reads them: the
    // EFILER number and password under their test-mode keys when testMode is
    // set (the password never passes through the return model).
    struct Settings
    {
        CString efilerNumber;
        CString password;
        bool testMode = false;
    };

    // Adds or overwrites, in this order: "efilerID", "efpasd", "dcn"; in test
    // mode "testcaseID" from the map's "testid" (created empty when absent;
    // set only when above 0); "firsttime" and, for a first-time filer,
    // "givenname", "secondname" (each "X" when empty) and "familyname";
    // "discounterRegNum" when the return holds an RC71. With a T183:
    // "preparerRepresent" (and its expiry date), "ENOAFlag", "precntctcode"
    // and "postcntctcode"; then, only when formType is the T1, the T183
    // e-signature block and, with an RC71, the RC71 e-signature block. Never
    // removes a key; values go in unescaped (the envelope filler escapes).
    static void getEfileDataInfo(IndividualTaxData &person, FilingParamMap &params, ENUMTYPE_FORM formType,
                                 const Settings &settings);
};
