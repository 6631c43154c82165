#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T1-ADJ, T1 adjustment request (type 116).
class CTaxData_T1ADJ : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1ADJ();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    // Taxpayer
    CStringField efileNumber;
    CStringField taxYear;
    CStringField name;
    CStringField sin;
    CDateField requestDate;
    // Changes
    CStringField changeLine[3];
    CFloatField previousAmount[3];
    CFloatField revisedAmount[3];
    CFloatField difference[3];
    CStringField explanation;
};
