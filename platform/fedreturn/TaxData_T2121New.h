#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T2121, statement of fishing activities (type 51; several per return).
class TaxData_T2121New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2121New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the statement; always true.
    bool Calculate01();
    double getGrossIncome() const { return grossIncome; }
    double getNetIncome() const { return netIncome; }

    // Shared with the spouse when the statement is co-owned (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    // Identification
    CStringField ownerName;
    CStringField sin;
    CStringField businessName;
    CStringField businessNumber;
    CStringField businessPostalCode;
    CDateField fiscalStart;
    CDateField fiscalEnd;
    CIntField indicator;
    CIntField eiElection;
    CFloatField ownershipPercent;
    // Income
    CFloatField fishSales;
    CFloatField otherIncome;
    CFloatField grossIncome;
    // Expenses
    CFloatField baitIce;
    CFloatField fuel;
    CFloatField gear;
    CFloatField crewShares;
    CFloatField repairs;
    CFloatField insurance;
    CFloatField interest;
    CFloatField otherExpenses;
    CFloatField ccaClaimed;
    CFloatField totalExpenses;
    CFloatField netBeforeAdjustments;
    // Your share
    CFloatField yourShare;
    CFloatField otherDeductions;
    CFloatField netIncome;
    CFloatField grossForReturn;
};
