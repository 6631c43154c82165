#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"
class TaxData_T1New;
class TaxData_T1KSNew;

#define TAXDATA_INSTALMENTCALC_FIELDS(FIELD, SECTION) \
    SECTION("2024 tax") \
    FIELD(Amt, netTaxOwing, "", "Net tax owing for 2024", FD_Calculated) \
    FIELD(Amt, provincialAmount63855, "", "Provincial amount 63855", FD_None) \
    FIELD(Amt, provincialAmount63856, "", "Provincial amount 63856", FD_None) \
    FIELD(Amt, taxDeducted, "", "Tax deducted at source", FD_Calculated) \
    SECTION("Instalments") \
    FIELD(Amt, instalmentThreshold, "", "Threshold for instalments", FD_None) \
    FIELD(Int, instalmentsRequired, "", "Instalments are required", FD_Calculated) \
    FIELD(Amt, quarterlyInstalment, "", "Quarterly instalment for 2025", FD_Calculated)

// Instalment calculation: the 2025 quarterly instalments from the 2024 return (type 209).
class TaxData_InstalmentCalc : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_InstalmentCalc();

    void FillTestValues() override;

    // Net tax of the return less tax withheld, against the 3,000 threshold.
    void Calculate(TaxData_T1New *t1, TaxData_T1KSNew *summary);
    // Same, from the figures already held.
    void calculateFromAmounts(double netFederalTax, double provincialTax, double withheld);

    FT_DECLARE(TAXDATA_INSTALMENTCALC_FIELDS)
};
