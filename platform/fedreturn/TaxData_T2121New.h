#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// The income with tax withheld comes last, so that a record written before it
// still reads field by field.
#define TAXDATA_T2121NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, ownerName, "", "Name of owner", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, businessName, "", "Name of the fishing business", FD_None) \
    FIELD(Str, businessNumber, "", "Business number", FD_None) \
    FIELD(Str, businessPostalCode, "", "Postal code of the business", FD_None) \
    FIELD(Date, fiscalStart, "", "Fiscal period start", FD_None) \
    FIELD(Date, fiscalEnd, "", "Fiscal period end", FD_None) \
    FIELD(Int, indicator, "", "Fishing kind indicator", FD_None) \
    FIELD(Int, eiElection, "", "Self-employed fisher with EI-insurable earnings", FD_None) \
    FIELD(Amt, ownershipPercent, "", "Your percentage of the partnership", FD_Percent) \
    SECTION("Income") \
    FIELD(Amt, fishSales, "8121", "Sales of fish, lobster, scallops, etc.", FD_None) \
    FIELD(Amt, otherIncome, "8230", "Other income", FD_None) \
    FIELD(Amt, grossIncome, "8299", "Gross fishing income", FD_Calculated) \
    SECTION("Expenses") \
    FIELD(Amt, baitIce, "9137", "Bait, ice and salt", FD_None) \
    FIELD(Amt, fuel, "9224", "Fuel costs", FD_None) \
    FIELD(Amt, gear, "9136", "Gear", FD_None) \
    FIELD(Amt, crewShares, "9062", "Crew shares", FD_None) \
    FIELD(Amt, repairs, "9138", "Repairs to boats and equipment", FD_None) \
    FIELD(Amt, insurance, "8690", "Insurance", FD_None) \
    FIELD(Amt, interest, "8710", "Interest and bank charges", FD_None) \
    FIELD(Amt, otherExpenses, "9270", "Other expenses", FD_None) \
    FIELD(Amt, ccaClaimed, "9936", "Capital cost allowance", FD_None) \
    FIELD(Amt, totalExpenses, "9368", "Total expenses", FD_Calculated) \
    FIELD(Amt, netBeforeAdjustments, "9369", "Net income (loss) before adjustments", FD_Calculated) \
    SECTION("Your share") \
    FIELD(Amt, yourShare, "", "Your share of the net income (loss)", FD_Calculated) \
    FIELD(Amt, otherDeductions, "9943", "Other amounts deductible from your share", FD_None) \
    FIELD(Amt, netIncome, "9946", "Net fishing income (loss)", FD_Calculated) \
    FIELD(Amt, grossForReturn, "", "Gross fishing income for the return", FD_Calculated) \
    SECTION("Income with tax withheld") \
    FIELD(Amt, incomeWithTaxWithheld, "5345", "Fishing income with income tax withheld (box 14 of the T4F slips)", FD_None) \
    SECTION("Further identification") \
    FIELD(Str, industryCode, "", "Industry code", FD_None) \
    FIELD(Str, partnershipId, "", "Partnership filer identification number", FD_None) \
    FIELD(Str, taxShelterId, "", "Tax shelter identification number", FD_None) \
    FIELD(Int, finalYear, "", "2024 was the last year of the fishing business", FD_None)

// T2121, statement of fishing activities (type 51; several per return).
class TaxData_T2121New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2121New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;
    // The statement's financial data: every figure with a line code. The
    // number of fields written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;
    // The statement's fields in its barcode part: every figure with a line
    // code, as for the financial data. The number of fields written.
    int WriteFreeData(unsigned char mode, NetfileGenObjParamStru &param);

    // Computes the statement; always true.
    bool Calculate01();
    double getGrossIncome() const { return grossIncome; }
    double getNetIncome() const { return netIncome; }

    // Shared with the spouse when the statement is co-owned (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    FT_DECLARE(TAXDATA_T2121NEW_FIELDS)
    // Partners or co-owners, after the fields above in the record
    CStringField partnerName[3];
    CStringField partnerAddress[3];
    CFloatField partnerShare[3];
};
