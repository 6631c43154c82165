#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T2042, statement of farming activities (type 21; several per return).
class TaxData_T2042New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2042New();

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
    CStringField t1Identity;
    CStringField farmName;
    CStringField businessNumber;
    CStringField address;
    CStringField city;
    CIntField provinceCode;
    CStringField businessPostalCode;
    CDateField fiscalStart;
    CDateField fiscalEnd;
    CIntField indicator;
    CFloatField ownershipPercent;
    // Income
    CFloatField cropSales;
    CFloatField livestockSales;
    CFloatField programPayments;
    CFloatField otherIncome;
    CFloatField grossIncome;
    // Expenses
    CFloatField containersTwine;
    CFloatField fertilizers;
    CFloatField pesticides;
    CFloatField seeds;
    CFloatField feed;
    CFloatField fuel;
    CFloatField interest;
    CFloatField repairs;
    CFloatField salaries;
    CFloatField propertyTaxes;
    CFloatField otherExpenses;
    CFloatField ccaClaimed;
    CFloatField totalExpenses;
    CFloatField netBeforeAdjustments;
    // Adjustments and your share
    CFloatField optionalInventory;
    CFloatField mandatoryInventory;
    CFloatField yourShare;
    CFloatField otherDeductions;
    CFloatField homeExpenses;
    CFloatField netIncome;
    CFloatField farmLossFigure;
    CFloatField grossForReturn;
};
