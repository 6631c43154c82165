#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"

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

    // Residency
    CIntField residencyType;
    CStringField country;
    CDateField entryDate;
    CDateField departureDate;
    CIntField tiesIndicator;
};
