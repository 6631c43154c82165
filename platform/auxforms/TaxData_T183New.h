#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T183, information return for electronic filing of an individual's return
// (type 96). The EFILE password is never held here: it stays in the settings.
class TaxData_T183New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T183New();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();
    bool hasSignDate() const { return signDate.isValid(); }
    CString getDCN() const { return dcn.value(); }

    // Taxpayer
    CStringField firstName;
    CStringField lastName;
    CStringField sin;
    CStringField address;
    CStringField city;
    CStringField province;
    CStringField postalCode;
    CStringField phone;
    // Return
    CIntField t1Flag;
    CStringField t1Text;
    CFloatField totalIncome;
    CFloatField taxableIncome;
    CFloatField totalCredits;
    CFloatField refund;
    CFloatField balanceOwing;
    CIntField directDeposit;
    // Transmitter
    CStringField preparerName;
    CStringField preparerNumber;
    CStringField efileNumber;
    CStringField softwareCode;
    CIntField preAssessment;
    CIntField postAssessment;
    CIntField preparerAuthIndicator;
    CDateField preparerAuthExpiry;
    CIntField noaIndicator;
    // Signature
    CIntField esignIndicator;
    CDateField signDate;
    CStringField signTime;
    CStringField esignRequestId;
    CStringField dcn;
};
