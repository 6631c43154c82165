#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1248SCHD_FIELDS(FIELD, SECTION) \
    SECTION("Residency") \
    FIELD(Int, residencyType, "", "Residency status", FD_None) \
    FIELD(Str, country, "", "Country of residence", FD_None) \
    FIELD(Date, entryDate, "", "Date of entry into Canada", FD_None) \
    FIELD(Date, departureDate, "", "Date of departure from Canada", FD_None) \
    FIELD(Int, tiesIndicator, "", "Significant residential ties with Canada", FD_None)

// T1248 Schedule D, information about your residency status (type 207).
// Residency: 0 not given, 1 factual resident, 2 deemed resident, 3 non-resident.
class TaxData_T1248SchD : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1248SchD();

    void FillTestValues() override;

    enum { RES_NONE = 0, RES_FACTUAL = 1, RES_DEEMED = 2, RES_NONRESIDENT = 3 };
    bool isFactualResident() const { return residencyType == RES_FACTUAL; }
    // Only a factual or deemed resident may file this return electronically.
    bool isEligibleForNetFile() const { return residencyType == RES_FACTUAL || residencyType == RES_DEEMED; }

    FT_DECLARE(TAXDATA_T1248SCHD_FIELDS)
};
