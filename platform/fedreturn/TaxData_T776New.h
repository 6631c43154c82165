#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T776, statement of real estate rentals (type 12; several per return).
class TaxData_T776New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T776New();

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
    CStringField propertyAddress;
    CStringField propertyCity;
    CStringField propertyPostalCode;
    CIntField numberOfUnits;
    CFloatField ownershipPercent;
    CStringField coOwnerName;
    // Income
    CFloatField grossRents;
    CFloatField otherIncome;
    CFloatField grossIncome;
    // Expenses
    CFloatField advertising;
    CFloatField insurance;
    CFloatField interest;
    CFloatField officeExpenses;
    CFloatField professionalFees;
    CFloatField managementFees;
    CFloatField repairs;
    CFloatField salaries;
    CFloatField propertyTaxes;
    CFloatField travel;
    CFloatField utilities;
    CFloatField motorVehicle;
    CFloatField otherExpenses;
    CFloatField totalExpenses;
    CFloatField personalPortion;
    CFloatField netBeforeAdjustments;
    // Your share
    CFloatField yourShare;
    CFloatField coOwnerExpenses;
    CFloatField recapturedCCA;
    CFloatField terminalLoss;
    CFloatField ccaClaim;
    CFloatField ccaAllowed;
    CFloatField netIncome;
    // Carried to the return
    CFloatField runningRental;
    CFloatField netRentalBefore;
    CFloatField netLossPart;
    CFloatField netGainPart;
};
