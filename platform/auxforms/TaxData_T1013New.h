#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1013, authorizing or cancelling a representative (type 117).
class TaxData_T1013New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1013New();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();
    bool hasSignDate() const { return signDate.isValid(); }

    // Taxpayer
    CStringField firstName;
    CStringField lastName;
    CStringField sin;
    CStringField t1Text;
    // Representative
    CStringField repId;
    CStringField repName;
    CIntField authLevel;
    CDateField expiryDate;
    CIntField cancelIndicator;
    // Submission
    CStringField softwareId;
    CDateField signDate;
    CStringField note;
    CStringField filingStatus;
    CStringField filingTime;
    CStringField confirmation;
    CStringField message;
};
