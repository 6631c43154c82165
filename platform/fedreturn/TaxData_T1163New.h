#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1163, AgriStability and AgriInvest statement A, farming income (type 15; several per return).
class TaxData_T1163New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1163New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the statement; always true.
    bool Calculate01();
    double getNetIncome() const { return incomeAmount; }

    // Shared with the spouse when the farm is a partnership (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    // Identification
    CStringField firstName;
    CStringField lastName;
    CStringField firstName2;
    CStringField lastName2;
    CStringField sin;
    CStringField farmName;
    CStringField participantPin;
    CIntField farmProvince;
    CFloatField ownershipPercent;
    // Income
    CFloatField allowableIncome;
    CFloatField nonAllowableIncome;
    CFloatField grossIncome;
    // Expenses
    CFloatField allowableExpenses;
    CFloatField nonAllowableExpenses;
    CFloatField ccaClaimed;
    CFloatField netBeforeAdjustments;
    // Your share
    CFloatField optionalInventory;
    CFloatField mandatoryInventory;
    CFloatField otherDeductions;
    CFloatField yourShare;
    CFloatField incomeAmount;
    CFloatField farmLossFigure;
    CFloatField grossForReturn;
};
