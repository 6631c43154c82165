#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1163NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, firstName2, "", "First name (participant)", FD_None) \
    FIELD(Str, lastName2, "", "Last name (participant)", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, farmName, "", "Name of the farm", FD_None) \
    FIELD(Str, participantPin, "", "AgriStability participant identification number", FD_None) \
    FIELD(Int, farmProvince, "", "Province of the main farmstead", FD_None) \
    FIELD(Amt, ownershipPercent, "", "Your percentage of the partnership", FD_Percent) \
    SECTION("Income") \
    FIELD(Amt, allowableIncome, "9959", "Total allowable income", FD_None) \
    FIELD(Amt, nonAllowableIncome, "9969", "Total non-allowable income", FD_None) \
    FIELD(Amt, grossIncome, "9659", "Gross farming income", FD_Calculated) \
    SECTION("Expenses") \
    FIELD(Amt, allowableExpenses, "9960", "Total allowable expenses", FD_None) \
    FIELD(Amt, nonAllowableExpenses, "9970", "Total non-allowable expenses", FD_None) \
    FIELD(Amt, ccaClaimed, "9936", "Capital cost allowance", FD_None) \
    FIELD(Amt, netBeforeAdjustments, "9899", "Net income (loss) before adjustments", FD_Calculated) \
    SECTION("Your share") \
    FIELD(Amt, optionalInventory, "9941", "Optional inventory adjustment included in 2024", FD_None) \
    FIELD(Amt, mandatoryInventory, "9942", "Mandatory inventory adjustment included in 2024", FD_None) \
    FIELD(Amt, otherDeductions, "9943", "Other amounts deductible from your share", FD_None) \
    FIELD(Amt, yourShare, "9944", "Your share of the net income (loss)", FD_Calculated) \
    FIELD(Amt, incomeAmount, "9946", "Net farming income (loss)", FD_Calculated) \
    FIELD(Amt, farmLossFigure, "", "Farming income (loss) for the restricted farm loss", FD_Calculated) \
    FIELD(Amt, grossForReturn, "", "Gross farming income for the return", FD_Calculated)

// T1163, AgriStability and AgriInvest statement A, farming income (type 15; several per return).
class TaxData_T1163New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1163New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;
    // The statement's financial data: every figure with a line code. The
    // number of fields written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;

    // Computes the statement; always true.
    bool Calculate01();
    double getNetIncome() const { return incomeAmount; }

    // Shared with the spouse when the farm is a partnership (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    FT_DECLARE(TAXDATA_T1163NEW_FIELDS)
};
