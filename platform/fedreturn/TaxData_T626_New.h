#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T626, overseas employment tax credit (type 30). Held only: no part of the return reads it.
class TaxData_T626_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T626_New();

    void FillTestValues() override;

    // Form
    CStringField name;
    CStringField identifier;
    CDateField signedDate;
    CFloatField amount;
    CStringField note;
};
