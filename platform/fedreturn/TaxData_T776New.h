/*
 * Describes a rental statement whose rents and expenses are entered for the whole property and
 * then cut down to one owner's percentage. The co-owner expenses, recapture, terminal loss and
 * capital cost allowance are applied after that cut, so they are entered as this owner's own
 * amounts and are not multiplied by the percentage. Calculate01 fills the calculated fields, and
 * the getters and writers read what it last stored, so it has to run after an input changes.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// One list drives both the member declarations and the registration in the constructor, so a field
// cannot be declared and left unregistered. The line code decides what is written out: an entry
// with an empty code, such as yourShare, stays out of the financial data. Further identification
// stands at the end, after the amounts, and the order should be kept because it is also the order
// of the record.
#define TAXDATA_T776NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, ownerName, "", "Name of owner", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, propertyAddress, "", "Address of the rental property", FD_None) \
    FIELD(Str, propertyCity, "", "City", FD_None) \
    FIELD(Str, propertyPostalCode, "", "Postal code of the property", FD_None) \
    FIELD(Int, numberOfUnits, "", "Number of units", FD_None) \
    FIELD(Amt, ownershipPercent, "", "Your percentage of ownership", FD_Percent) \
    FIELD(Str, coOwnerName, "", "Co-owner or partner name", FD_None) \
    SECTION("Income") \
    FIELD(Amt, grossRents, "8141", "Gross rents", FD_None) \
    FIELD(Amt, otherIncome, "8230", "Other related income", FD_None) \
    FIELD(Amt, grossIncome, "8299", "Gross rental income", FD_Calculated) \
    SECTION("Expenses") \
    FIELD(Amt, advertising, "8521", "Advertising", FD_None) \
    FIELD(Amt, insurance, "8690", "Insurance", FD_None) \
    FIELD(Amt, interest, "8710", "Interest and bank charges", FD_None) \
    FIELD(Amt, officeExpenses, "8810", "Office expenses", FD_None) \
    FIELD(Amt, professionalFees, "8860", "Professional fees", FD_None) \
    FIELD(Amt, managementFees, "8871", "Management and administration fees", FD_None) \
    FIELD(Amt, repairs, "8960", "Repairs and maintenance", FD_None) \
    FIELD(Amt, salaries, "9060", "Salaries, wages and benefits", FD_None) \
    FIELD(Amt, propertyTaxes, "9180", "Property taxes", FD_None) \
    FIELD(Amt, travel, "9200", "Travel", FD_None) \
    FIELD(Amt, utilities, "9220", "Utilities", FD_None) \
    FIELD(Amt, motorVehicle, "9281", "Motor vehicle expenses", FD_None) \
    FIELD(Amt, otherExpenses, "9270", "Other expenses", FD_None) \
    FIELD(Amt, totalExpenses, "9368", "Total expenses", FD_Calculated) \
    FIELD(Amt, personalPortion, "9949", "Personal part of the expenses", FD_None) \
    FIELD(Amt, netBeforeAdjustments, "9369", "Net income (loss) before adjustments", FD_Calculated) \
    SECTION("Your share") \
    FIELD(Amt, yourShare, "", "Your share of the net income (loss)", FD_Calculated) \
    FIELD(Amt, coOwnerExpenses, "9945", "Other expenses of the co-owner", FD_None) \
    FIELD(Amt, recapturedCCA, "9947", "Recaptured capital cost allowance", FD_None) \
    FIELD(Amt, terminalLoss, "9948", "Terminal loss", FD_None) \
    FIELD(Amt, ccaClaim, "", "Capital cost allowance you want to claim", FD_None) \
    FIELD(Amt, ccaAllowed, "9936", "Capital cost allowance claimed (cannot create a loss)", FD_Calculated) \
    FIELD(Amt, netIncome, "9946", "Net income (loss)", FD_Calculated) \
    SECTION("Carried to the return") \
    FIELD(Amt, runningRental, "", "Rental income of the return before this statement", FD_Hidden) \
    FIELD(Amt, netRentalBefore, "", "Net rental of this statement before it was last calculated", FD_Calculated) \
    FIELD(Amt, netLossPart, "", "Net rental loss", FD_Calculated) \
    FIELD(Amt, netGainPart, "", "Net rental income", FD_Calculated) \
    SECTION("Further identification") \
    FIELD(Str, industryCode, "", "Industry code", FD_None) \
    FIELD(Date, fiscalStart, "", "Fiscal period start", FD_None) \
    FIELD(Date, fiscalEnd, "", "Fiscal period end", FD_None) \
    FIELD(Str, partnershipId, "", "Partnership filer identification number", FD_None) \
    FIELD(Str, taxShelterId, "", "Tax shelter identification number", FD_None) \
    FIELD(Int, finalYear, "", "2024 was the last year of the rental operation", FD_None) \
    FIELD(Str, businessNumber, "", "Partnership business number", FD_None)

// T776, statement of real estate rentals (type 12; several per return).
class TaxData_T776New : public CTaxData_Form
{
    Q_OBJECT
public:
    // Starts the statement at 100 per cent ownership, so it is not shared until a lower percentage
    // is entered.
    TaxData_T776New();

    // Gives the trimmed property address, which is blank as long as no address has been entered.
    void GetDisplayName(CString &out) override;
    void Calculate() override;
    // Sample figures: rents of 24,000 and other income of 350, less expenses of 12,550, leave
    // 11,800. At 100 per cent, and with the remaining inputs at zero, the allowance of 2,500
    // brings the net income to 9,300.
    void FillTestValues() override;
    // The statement's financial data: every figure with a line code. The
    // number of fields written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;
    // The statement's fields in its barcode part: every figure with a line
    // code, as for the financial data. The number of fields written.
    int WriteFreeData(unsigned char mode, NetfileGenObjParamStru &param);

    // Computes the statement; always true.
    bool Calculate01();
    // The figure for the whole property, before the ownership percentage is applied.
    double getGrossIncome() const { return grossIncome; }
    // This owner's figure, after the percentage, the adjustments and the allowance. It is negative
    // for a loss, so it is not on the same footing as the gross income above when the property is
    // co-owned.
    double getNetIncome() const { return netIncome; }

    // Shared with the spouse when the statement is co-owned (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    // ownershipPercent is held as a percentage, 60 and not 0.6. Values outside 0 to 100 are
    // clamped in the calculation, but the field itself keeps what was entered.
    FT_DECLARE(TAXDATA_T776NEW_FIELDS)
    // Partners or co-owners, after the fields above in the record
    CStringField partnerName[3];
    // Runs parallel to partnerName: the same index means the same partner.
    CStringField partnerAddress[3];
    // Calculate01 does not read these shares; the owner's part comes from ownershipPercent alone.
    CFloatField partnerShare[3];
};
