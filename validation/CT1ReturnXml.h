#pragma once
// The T1 return as XML (t1:T1Return) for NETFILE and EFILE: part 1 from the
// templates under ":/net/net/" filled from the T1 and the settings, the
// deceased and bankruptcy blocks (EFILE), the free-format fields and the
// financial-data sections, and the closing part.
#include "CString.h"
#include "TemplateUtil.h"

class IndividualTaxData;
class TaxData_T1New;

class CT1ReturnXml
{
public:
    enum {
        ERR_NO_T1 = -100,
    };

    // What the document takes from the settings of the mode: the software
    // code (EfileSoftwareCode or NetfileSoftwareCode) and its revision date
    // (EfileSoftwareDate or NetfileSoftwareDate). The caller reads them.
    struct Settings
    {
        CString softwareCode;
        CString softwareDate;
    };

    // Mode 1 EFILE, 2 NETFILE; the lowest bit set means EFILE.
    static bool isEfile(unsigned char mode) { return (mode & 1) != 0; }

    // Appends the whole document to xml. 0 on success; ERR_NO_T1 when the
    // person has no T1; a template filler's code (TEMPLATE_ERR_READ,
    // TEMPLATE_ERR_MISSING_KEY) when a part cannot be built. On any failure
    // nothing is appended. The free-format writer leaves the T1's free-format
    // status at -1.
    static int CreateElectronicFile(IndividualTaxData &person, CString &xml, unsigned char mode,
                                    const Settings &settings);

    // The keys of part 1; every plain value XML-escaped once, the address and
    // spouse blocks already XML.
    static void part1Keys(IndividualTaxData &person, const TaxData_T1New &t1, unsigned char mode,
                          const Settings &settings, FilingParamMap &params);
    // tp:TaxpayerMailingAddress with its content (no line end after it).
    static CString addressBlock(const TaxData_T1New &t1);
    // tp:TaxpayerSpouseData with its content (no line end after it).
    static CString spouseBlock(const TaxData_T1New &t1);
    // A post-bankruptcy amount as the whole number the bankruptcy block sends:
    // more than 0.5 below zero rounded away from zero, otherwise below 1
    // sent as 1, otherwise rounded half up (0.009 of slack in each test).
    static long long bankruptcyAmount(double amount);
};
