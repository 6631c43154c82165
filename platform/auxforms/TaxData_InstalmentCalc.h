#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
class TaxData_T1New;
class TaxData_T1KSNew;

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

    // 2024 tax
    CFloatField netTaxOwing;
    CFloatField provincialAmount63855;
    CFloatField provincialAmount63856;
    CFloatField taxDeducted;
    // Instalments
    CFloatField instalmentThreshold;
    CIntField instalmentsRequired;
    CFloatField quarterlyInstalment;
};
