#pragma once
// The T1135 statement as XML: a t1135:ForeignIncomeVerificationStatement
// element built from the four templates under ":/net/net/", the first and last
// filled here, the two in the middle by the person's T1135 form. The element
// declares no namespaces: the filing envelope that carries it does.
#include "CString.h"
#include "TemplateUtil.h"

class IndividualTaxData;

class CT1135Statement
{
public:
    enum {
        ERR_NO_T1135 = -100,
    };

    // The revision date the statement reports, whatever the settings say.
    static const char *softwareRevisionDate();

    // Appends the statement to xml. 0 on success; ERR_NO_T1135 when the
    // person holds no single T1135 (nothing appended); TEMPLATE_ERR_READ when
    // a template cannot be loaded (nothing appended); otherwise the first
    // non-zero result of a part, with what was appended before it left in xml
    // (the caller discards the text on any failure). softwareCode is the
    // NETFILE software code of the settings; the statement's SoftwareID is it
    // followed by "M".
    static int getT1135XMLContent(IndividualTaxData &person, CString &xml, const CString &softwareCode);

    // The first and the last part, filled from params (part 1 also sets
    // "swcode" and "swrevdate" in it) and appended to xml; the filler's result.
    static int getT1135XMLPart1(CString &xml, FilingParamMap &params, const CString &softwareCode);
    static int getT1135XMLPartEnd(CString &xml, FilingParamMap &params);
};
