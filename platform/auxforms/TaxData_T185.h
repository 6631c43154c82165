#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T183-PAD, pre-authorised debit agreement sent with an electronically filed
// return (type 181). No password is held here: it stays in the settings.
class TaxData_T185 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T185();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    // Taxpayer
    CStringField firstName;
    CStringField lastName;
    CStringField sin;
    CStringField address;
    CStringField city;
    CStringField province;
    CStringField postalCode;
    CStringField phone;
    CIntField ownIndicator;
    // Debit
    CStringField branchNumber;
    CStringField institutionNumber;
    CStringField accountNumber;
    CFloatField balanceOwing;
    CFloatField debitAmount;
    CFloatField debitAllowed;
    CDateField debitDate;
    // Transmitter
    CStringField preparerName;
    CStringField efileNumber;
    CStringField softwareCode;
    // Filing status
    CStringField confirmation;
    CDateField sentDate;
    CStringField sentTime;
    CStringField note;
};
