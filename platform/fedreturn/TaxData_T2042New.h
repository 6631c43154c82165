#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2042NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, ownerName, "", "Name of owner", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, t1Identity, "", "Taxpayer identification on the T1", FD_None) \
    FIELD(Str, farmName, "", "Name of the farm", FD_None) \
    FIELD(Str, businessNumber, "", "Business number", FD_None) \
    FIELD(Str, address, "", "Farm address", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Int, provinceCode, "", "Province or territory of the farm", FD_None) \
    FIELD(Str, businessPostalCode, "", "Postal code of the farm", FD_None) \
    FIELD(Date, fiscalStart, "", "Fiscal period start", FD_None) \
    FIELD(Date, fiscalEnd, "", "Fiscal period end", FD_None) \
    FIELD(Int, indicator, "", "Farming kind indicator", FD_None) \
    FIELD(Amt, ownershipPercent, "", "Your percentage of the partnership", FD_Percent) \
    SECTION("Income") \
    FIELD(Amt, cropSales, "9371", "Grain, oilseed and other crop sales", FD_None) \
    FIELD(Amt, livestockSales, "9470", "Livestock sales", FD_None) \
    FIELD(Amt, programPayments, "9540", "Program payments", FD_None) \
    FIELD(Amt, otherIncome, "9600", "Other farm income", FD_None) \
    FIELD(Amt, grossIncome, "9659", "Gross farming income", FD_Calculated) \
    SECTION("Expenses") \
    FIELD(Amt, containersTwine, "9661", "Containers, twine and baling wire", FD_None) \
    FIELD(Amt, fertilizers, "9662", "Fertilizers and lime", FD_None) \
    FIELD(Amt, pesticides, "9663", "Pesticides", FD_None) \
    FIELD(Amt, seeds, "9664", "Seeds and plants", FD_None) \
    FIELD(Amt, feed, "9711", "Feed, supplements, straw and bedding", FD_None) \
    FIELD(Amt, fuel, "9764", "Fuel costs", FD_None) \
    FIELD(Amt, interest, "9805", "Interest and bank charges", FD_None) \
    FIELD(Amt, repairs, "9796", "Machinery repairs", FD_None) \
    FIELD(Amt, salaries, "9814", "Salaries, wages and benefits", FD_None) \
    FIELD(Amt, propertyTaxes, "9807", "Property taxes", FD_None) \
    FIELD(Amt, otherExpenses, "9790", "Other expenses", FD_None) \
    FIELD(Amt, ccaClaimed, "9936", "Capital cost allowance", FD_None) \
    FIELD(Amt, totalExpenses, "9898", "Total farm expenses", FD_Calculated) \
    FIELD(Amt, netBeforeAdjustments, "9899", "Net income (loss) before adjustments", FD_Calculated) \
    SECTION("Adjustments and your share") \
    FIELD(Amt, optionalInventory, "9941", "Optional inventory adjustment included in 2024", FD_None) \
    FIELD(Amt, mandatoryInventory, "9942", "Mandatory inventory adjustment included in 2024", FD_None) \
    FIELD(Amt, yourShare, "9944", "Your share of the net income (loss)", FD_Calculated) \
    FIELD(Amt, otherDeductions, "9943", "Other amounts deductible from your share", FD_None) \
    FIELD(Amt, homeExpenses, "9945", "Business-use-of-home expenses", FD_None) \
    FIELD(Amt, netIncome, "9946", "Net farming income (loss)", FD_Calculated) \
    FIELD(Amt, farmLossFigure, "", "Farming income (loss) for the restricted farm loss", FD_Calculated) \
    FIELD(Amt, grossForReturn, "", "Gross farming income for the return", FD_Calculated) \
    SECTION("Further identification") \
    FIELD(Str, industryCode, "", "Industry code", FD_None) \
    FIELD(Str, partnershipId, "", "Partnership filer identification number", FD_None) \
    FIELD(Int, finalYear, "", "2024 was the last year of the farming business", FD_None)

// T2042, statement of farming activities (type 21; several per return).
class TaxData_T2042New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2042New();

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

    FT_DECLARE(TAXDATA_T2042NEW_FIELDS)
    // Partners or co-owners, after the fields above in the record
    CStringField partnerName[3];
    CStringField partnerAddress[3];
    CFloatField partnerShare[3];
};
