#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2203_FIELDS(FIELD, SECTION) \
    SECTION("Income") \
    FIELD(Amt, incomeField, "", "Net income and split income", FD_Hidden) \
    FIELD(Amt, businessIncome, "", "Business income of the year", FD_Hidden)

// T2203, provincial and territorial taxes for 2024, multiple jurisdictions (type 156).
class TaxData_T2203 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2203();

    void Calculate() override;
    void FillTestValues() override;

    // Jurisdiction codes 0..16 index the business income; code 0 is none.
    static constexpr int kJurisdictions = 17;
    void initAmounts();
    void resetBusiIncFromAllProvs();
    void addBusiInc(ENUMTYPE_PROVINCE jurisdiction, double amount);
    double getBusiInc(ENUMTYPE_PROVINCE jurisdiction) const;
    // True when business income was allocated to the jurisdiction.
    bool isProvActiveByBusiInc(ENUMTYPE_PROVINCE jurisdiction) const;
    bool Calculate01();
    void CalculatePage2();

    FT_DECLARE(TAXDATA_T2203_FIELDS)
    CFloatField busiIncByProv[17];
    CFloatField basicFederalTax;
    CFloatField t1206Amount;
    CFloatField t1Amount;
    // Allocation
    CFloatField allocatedTotal;
    CFloatField result;
    CFloatField line440Amount;
};
