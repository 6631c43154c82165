#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T2125, statement of business or professional activities: type 125 for a
// business or a profession (kind 0 business, 1 professional, any other neither),
// type 131 for commission income. Several per return.
class TaxData_T2125_New : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_T2125_New(qint16 type = 125);

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    bool isCommission() const { return getType() == 131; }
    // Computes the statement; always true.
    bool Calculate01();
    double getGrossIncome() const { return grossIncome; }
    // The net of the statement: the chosen alternative result when one is asked for.
    double getNetIncome() const;

    // Shared with the spouse when the statement is co-owned (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    // Identification
    CStringField ownerName;
    CStringField sin;
    CStringField businessNumber;
    CStringField businessName;
    CStringField businessDescription;
    CStringField industryCode;
    CStringField address;
    CStringField city;
    CIntField provinceCode;
    CStringField postalCode;
    CStringField businessPostalCode;
    CDateField fiscalStart;
    CDateField fiscalEnd;
    CIntField kind;
    CIntField professionalIndicator;
    CIntField placementAgency;
    CIntField eiElection;
    CStringField partnershipId;
    CFloatField ownershipPercent;
    CStringField t1Identity;
    // Income
    CFloatField grossSales;
    CFloatField otherIncome;
    CFloatField grossIncome;
    CFloatField openingInventory;
    CFloatField purchases;
    CFloatField closingInventory;
    CFloatField costOfGoodsSold;
    CFloatField grossProfit;
    // Expenses
    CFloatField advertising;
    CFloatField mealsEntertainment;
    CFloatField insurance;
    CFloatField interest;
    CFloatField officeExpenses;
    CFloatField supplies;
    CFloatField professionalFees;
    CFloatField rent;
    CFloatField salaries;
    CFloatField travel;
    CFloatField telephoneUtilities;
    CFloatField motorVehicle;
    CFloatField otherExpenses;
    CFloatField ccaClaimed;
    CFloatField totalExpenses;
    CFloatField netBeforeAdjustments;
    // Your share
    CFloatField yourShare;
    CFloatField gstRebate;
    CFloatField otherDeductions;
    CFloatField homeExpenses;
    CFloatField homeExpensesAllowed;
    CFloatField regularNetIncome;
    CFloatField netBusinessIncome;
    CFloatField netProfessionalIncome;
    // Alternative result
    CIntField altResultFlag;
    CIntField altChoice;
    CFloatField altFigure1;
    CFloatField altFigure2;
    CFloatField altResult1;
    CFloatField altResult2;
    CStringField altName;
    // Partners
    CStringField partnerName[3];
    CStringField partnerAddress[3];
    CFloatField partnerShare[3];
};
