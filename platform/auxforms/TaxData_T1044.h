#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T1044, non-profit organization information return (type 186). Held only: no part of the return reads it.
class TaxData_T1044 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1044();

    void FillTestValues() override;

    // Form
    CStringField name;
    CStringField identifier;
    CDateField signedDate;
    CFloatField amount;
    CStringField note;
};
