#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1172, additional tax on accumulated income payments from RESPs (type 17).
class TaxData_T1172New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1172New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CIntField jurisdiction;
    CStringField firstName;
    CStringField lastName;
    CStringField address;
    CStringField sin;
    // Payments
    CFloatField aipAmount;
    CFloatField rrspTransferred;
    CIntField aipBothSpouses;
    CIntField exemptElection;
    // Tax
    CFloatField taxableAip;
    CFloatField federalTax;
    CFloatField provincialTax;
};
