#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T5013_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, partnershipName, "", "Partnership name", FD_None) \
    FIELD(Str, partnershipId, "", "Partnership filer identification number", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Int, jurisdiction, "", "Jurisdiction of the partner", FD_None) \
    FIELD(Amt, ownershipPercent, "", "Your percentage of the partnership", FD_Percent) \
    FIELD(Int, limitedPartner, "", "Limited partner", FD_None)

// T5013 form: one partnership's income statement in up to four sections
// (type 38; several per return). A section's kind: -1 none, 0 rental,
// 1 business, 2 professional, 3 commission, 4 farming, 5 fishing, 6 other.
class CTaxData_T5013 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T5013();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    enum SectionKind { SEC_NONE = -1, SEC_RENTAL = 0, SEC_BUSINESS, SEC_PROFESSIONAL, SEC_COMMISSION,
                       SEC_FARMING, SEC_FISHING, SEC_OTHER };
    static constexpr int kSections = 4;

    // Computes every section and the statement totals; always true.
    bool Calculate01();
    // Number of sections of each kind.
    int HaveRentalIncome() const { return countKind(SEC_RENTAL); }
    int HaveBusinessIncome() const { return countKind(SEC_BUSINESS); }
    int HaveProfessionalIncome() const { return countKind(SEC_PROFESSIONAL); }
    int HaveFarmIncome() const { return countKind(SEC_FARMING); }
    int HaveCommissionIncome() const { return countKind(SEC_COMMISSION); }
    int HaveFishIncome() const { return countKind(SEC_FISHING); }
    // Section k (0..3) carries selected financial data.
    bool IsThisSFD(int k) const;
    // mode 0: self-employment sections (business, professional, commission,
    // farming, fishing); any other mode: every section with financial data.
    int GetCountOfSFDForms(int mode) const;
    // Section k (0..3) makes a part of the barcode: any kind but none and fishing.
    bool IsBarcodeSection(int k) const;
    // The number of sections that make a part of the barcode.
    int GetCountOfBarcodeSFDForms() const;
    // The figures of section slot (1..4) in its barcode part, under the line
    // codes of the statement of its kind (a farming section's those of the
    // farming statement, any other's those of the business statement):
    // gross income, expenses, capital cost allowance, other deductions and net
    // income, each when it does not round to zero cents. The number of fields
    // written; 0 for a slot out of range or without a kind.
    int WriteFreeData(int slot, unsigned char mode, NetfileGenObjParamStru &param) const;
    // Sum of the self-employment sections' net incomes (rental and other left
    // out), each as it is; a loss is included.
    double GetTotalNonLossNetIncome() const;

    // Shared with the spouse when the statement is co-owned (share below 100%).
    bool HasSharedComponent() override;
    // The twin's figures of the property or business, keeping this owner's identity and share.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    private:
    int countKind(int kind) const;

public:

    FT_DECLARE(CTAXDATA_T5013_FIELDS)
    // Sections
    CIntField sectionKind[4];
    CIntField sectionIndicator[4];
    CStringField sectionName[4];
    CFloatField sectionGross[4];
    CFloatField sectionExpenses[4];
    CFloatField sectionCCA[4];
    CFloatField sectionOther[4];
    CFloatField sectionShare[4];
    CFloatField sectionNet[4];
    CFloatField sectionLoss[4];
    // Statement totals
    CFloatField grossRental;
    CFloatField netRental;
    CFloatField grossBusiness;
    CFloatField netBusiness;
    CFloatField grossProfessional;
    CFloatField netProfessional;
    CFloatField grossCommission;
    CFloatField netCommission;
    CFloatField grossFarming;
    CFloatField farmingLoss;
    CFloatField grossFishing;
    CFloatField netFishing;
};
