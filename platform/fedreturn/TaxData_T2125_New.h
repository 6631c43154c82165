/*
 * Declares the statement's fields, partner slots and methods from two field lists written as
 * macros. The lists serve twice: FT_DECLARE uses them here for the members, and the constructor
 * expands them again to register those members, so a field added to a list gets both. The partner
 * arrays sit outside the lists and are registered between the two. Calculate01 turns the input
 * fields into the calculated ones, and the getters return what was last stored without computing
 * it anew.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// Each entry gives the kind of value, the member name, a line code, a label and flags. Entries
// marked FD_Calculated are overwritten whenever Calculate01 runs, so a value set there by hand
// does not last. The order here is the order of registration, and the record follows it. A new
// field therefore belongs at the end of the second list: placed in the middle of this one, it
// would shift the fields behind it, and records already written would no longer read field by
// field.
#define TAXDATA_T2125_NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, ownerName, "", "Name of owner", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, businessNumber, "", "Business number", FD_None) \
    FIELD(Str, businessName, "", "Business name", FD_None) \
    FIELD(Str, businessDescription, "", "Main product or service", FD_None) \
    FIELD(Str, industryCode, "", "Industry code", FD_None) \
    FIELD(Str, address, "", "Business address", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Int, provinceCode, "", "Province or territory of the business", FD_None) \
    FIELD(Str, postalCode, "", "Postal code", FD_None) \
    FIELD(Str, businessPostalCode, "", "Postal code of the place of business", FD_None) \
    FIELD(Date, fiscalStart, "", "Fiscal period start", FD_None) \
    FIELD(Date, fiscalEnd, "", "Fiscal period end", FD_None) \
    FIELD(Int, kind, "", "Kind of activity", FD_Choice(FC_ActivityKind)) \
    FIELD(Int, professionalIndicator, "", "Professional activity", FD_None) \
    FIELD(Int, placementAgency, "", "Placement or employment agency", FD_None) \
    FIELD(Int, eiElection, "", "Registered to pay EI on self-employment earnings", FD_None) \
    FIELD(Str, partnershipId, "", "Partnership filer identification number", FD_None) \
    FIELD(Amt, ownershipPercent, "", "Your percentage of the partnership", FD_Percent) \
    FIELD(Str, t1Identity, "", "Taxpayer identification on the T1", FD_None) \
    SECTION("Income") \
    FIELD(Amt, grossSales, "8000", "Adjusted gross sales or professional fees", FD_None) \
    FIELD(Amt, otherIncome, "8230", "Other income", FD_None) \
    FIELD(Amt, grossIncome, "8299", "Gross business or professional income", FD_Calculated) \
    FIELD(Amt, openingInventory, "8300", "Opening inventory", FD_None) \
    FIELD(Amt, purchases, "8320", "Purchases during the year", FD_None) \
    FIELD(Amt, closingInventory, "8500", "Closing inventory", FD_None) \
    FIELD(Amt, costOfGoodsSold, "8518", "Cost of goods sold", FD_Calculated) \
    FIELD(Amt, grossProfit, "8519", "Gross profit", FD_Calculated) \
    SECTION("Expenses") \
    FIELD(Amt, advertising, "8521", "Advertising", FD_None) \
    FIELD(Amt, mealsEntertainment, "8523", "Meals and entertainment (allowable part)", FD_None) \
    FIELD(Amt, insurance, "8690", "Insurance", FD_None) \
    FIELD(Amt, interest, "8710", "Interest and bank charges", FD_None) \
    FIELD(Amt, officeExpenses, "8810", "Office expenses", FD_None) \
    FIELD(Amt, supplies, "8811", "Supplies", FD_None) \
    FIELD(Amt, professionalFees, "8860", "Legal, accounting and other professional fees", FD_None) \
    FIELD(Amt, rent, "8910", "Rent", FD_None) \
    FIELD(Amt, salaries, "9060", "Salaries, wages and benefits", FD_None) \
    FIELD(Amt, travel, "9200", "Travel expenses", FD_None) \
    FIELD(Amt, telephoneUtilities, "9220", "Telephone and utilities", FD_None) \
    FIELD(Amt, motorVehicle, "9281", "Motor vehicle expenses", FD_None) \
    FIELD(Amt, otherExpenses, "9270", "Other expenses", FD_None) \
    FIELD(Amt, ccaClaimed, "9936", "Capital cost allowance", FD_None) \
    FIELD(Amt, totalExpenses, "9368", "Total expenses", FD_Calculated) \
    FIELD(Amt, netBeforeAdjustments, "9369", "Net income (loss) before adjustments", FD_Calculated) \
    SECTION("Your share") \
    FIELD(Amt, yourShare, "", "Your share of the net income (loss)", FD_Calculated) \
    FIELD(Amt, gstRebate, "9974", "GST/HST rebate for partners received in the year", FD_None) \
    FIELD(Amt, otherDeductions, "9943", "Other amounts deductible from your share", FD_None) \
    FIELD(Amt, homeExpenses, "", "Business-use-of-home expenses available", FD_None) \
    FIELD(Amt, homeExpensesAllowed, "9945", "Business-use-of-home expenses claimed (cannot create a loss)", FD_Calculated) \
    FIELD(Amt, regularNetIncome, "9946", "Net income (loss)", FD_Calculated) \
    FIELD(Amt, netBusinessIncome, "", "Net business income", FD_Calculated) \
    FIELD(Amt, netProfessionalIncome, "", "Net professional or other income", FD_Calculated) \
    SECTION("Alternative result") \
    FIELD(Int, altResultFlag, "", "Use an alternative result", FD_None) \
    FIELD(Int, altChoice, "", "Alternative chosen (0 the first, else the second)", FD_None) \
    FIELD(Amt, altFigure1, "", "Adjustment of the first alternative", FD_None) \
    FIELD(Amt, altFigure2, "", "Adjustment of the second alternative", FD_None) \
    FIELD(Amt, altResult1, "", "First alternative result", FD_Calculated) \
    FIELD(Amt, altResult2, "", "Second alternative result", FD_Calculated) \
    FIELD(Str, altName, "", "Name on the alternative result", FD_None)

// After the partners in the record.
#define TAXDATA_T2125_NEW_MORE_FIELDS(FIELD, SECTION) \
    SECTION("Further identification") \
    FIELD(Str, taxShelterId, "", "Tax shelter identification number", FD_None) \
    FIELD(Int, finalYear, "", "2024 was the last year of the business", FD_None) \
    SECTION("Internet business activities") \
    FIELD(Int, websiteCount, "", "Number of web pages and websites the business earns income from", FD_None) \
    FIELD(Str, website1, "", "Main web address", FD_None) \
    FIELD(Str, website2, "", "Second web address", FD_None) \
    FIELD(Int, internetIncomePercent, "", "Percentage of the gross income earned on the Internet", FD_None)

// T2125, statement of business or professional activities: type 125 for a
// business or a profession (kind 0 business, 1 professional, any other neither),
// type 131 for commission income. Several per return.
class TaxData_T2125_New : public CTaxData_Form
{
    Q_OBJECT
public:
    // The type is handed to the base class and is what isCommission looks at later. The percentage
    // starts at 100, so a new statement belongs wholly to its owner and does not count as shared
    // until a lower figure is entered.
    explicit TaxData_T2125_New(qint16 type = 125);

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    // Sets sample inputs, then calculates so that the results agree with them. Its inventories
    // give a cost of goods sold of 4,000 + 21,000 - 5,000 = 20,000, and its income a gross profit
    // of 87,200 - 20,000 = 67,200.
    void FillTestValues() override;
    // The statement's financial data: every figure with a line code. The
    // number of fields written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;
    // The statement's fields in its barcode part: every figure with a line
    // code, as for the financial data. The number of fields written.
    int WriteFreeData(unsigned char mode, NetfileGenObjParamStru &param);

    // Goes by the type and not by kind. Calculate01 does not ask for the type, so a commission
    // statement goes through the same arithmetic, and its net is still split by kind.
    bool isCommission() const { return getType() == 131; }
    // Computes the statement; always true.
    bool Calculate01();
    // The gross of the whole business, before the ownership percentage, whereas getNetIncome is
    // the owner's part. With 80,000 of gross income and a 50 per cent share this still returns
    // 80,000.
    double getGrossIncome() const { return grossIncome; }
    // The net of the statement: the chosen alternative result when one is asked for.
    double getNetIncome() const;

    // Shared with the spouse when the statement is co-owned (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    // Makes the members of the first list; their types follow from the Str, Int, Amt and Date tags
    // there.
    FT_DECLARE(TAXDATA_T2125_NEW_FIELDS)
    // Partners
    CStringField partnerName[3];
    CStringField partnerAddress[3];
    // Calculate01 does not read these. The owner's part comes from ownershipPercent alone, so
    // changing a partner's share here does not move the net income.
    CFloatField partnerShare[3];
    // Kept behind the partner arrays, in step with the order in which the constructor registers
    // the fields.
    FT_DECLARE(TAXDATA_T2125_NEW_MORE_FIELDS)
};
