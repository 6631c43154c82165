#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T2039, common-law partner or spouse trust election (type 199). Held only: no part of the return reads it.
class TaxData_T2039 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2039();

    void FillTestValues() override;

    // Form
    CStringField name;
    CStringField identifier;
    CDateField signedDate;
    CFloatField amount;
    CStringField note;
};
