#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// RC59, business consent for online access (type 184). Held only: no part of the return reads it.
class TaxData_RC59_e : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC59_e();

    void FillTestValues() override;

    // Form
    CStringField name;
    CStringField identifier;
    CDateField signedDate;
    CFloatField amount;
    CStringField note;
};
