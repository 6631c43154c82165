#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1198, statement of qualifying retroactive lump-sum payment (type 213).
class TaxData_T1198 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1198();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField name;
    CStringField sin;
    // Payment
    CFloatField lumpSum;
    CIntField yearsCovered;
    CFloatField result;
};
