#pragma once
// Whether the CRA takes a person's return electronically (NETFILE or EFILE)
// and, for an amended return, whether it may be re-filed; and the re-file
// state itself (a copy of the summary and the T1's re-file flag).
#include "CString.h"
#include "_ReFileFieldCompareStru.h"
#include <list>

class IndividualTaxData;

class CEfileEligibility
{
public:
    // Mode 1 EFILE, 2 NETFILE (any other mode skips the mode's own rules).
    // Appends one reason for each rule the return fails; none stops the
    // others. testMode: a T1DD gives an information box instead of a reason.
    // Returns the provincial plug-ins' answer (0 when none objects).
    static int IsEligibleForElectronicFile(IndividualTaxData &person, unsigned char mode,
                                           std::list<CString> &reasons, bool testMode);
    // Appends at most one reason; the number of reasons in the list after it.
    static int IsEligibleForReFile(IndividualTaxData &person, unsigned char mode, std::list<CString> &reasons);
    // Keeps a copy of the summary (form 93) as the re-file summary (form 159,
    // created when missing), sets the T1's re-file flag and records filing
    // status 2. -1, with nothing but the new form 159 changed, when either
    // summary is missing or not a summary form.
    static int prepareForReFile(IndividualTaxData &person);
    // Clears the T1's re-file flag; 0.
    static int UnsetReFile(IndividualTaxData &person);
    // True when any of the n field numbers is a key of the map; false when
    // n < 1, numbers is null or none is.
    static bool foundFieldNumberInReFileCompareMap(const ReFileCompareMap &map, const int *numbers, int n);

    // The number of selected-financial-data sections the return would carry:
    // a T1273 counts 2, a T5013 statement its own number, any other statement
    // with financial data 1.
    static int GetCountOfSFDForms(const IndividualTaxData &person);
};
