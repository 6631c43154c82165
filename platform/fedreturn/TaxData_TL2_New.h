#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_TL2_NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, employerName, "", "Employer", FD_None) \
    FIELD(Int, employeeKind, "", "Kind of transport employee", FD_None) \
    SECTION("Meals and lodging") \
    FIELD(Int, tripsCount, "", "Number of trips", FD_None) \
    FIELD(Amt, mealsCost, "", "Meal expenses", FD_None) \
    FIELD(Amt, lodgingCost, "", "Lodging expenses", FD_None) \
    FIELD(Amt, employerReimbursed, "", "Reimbursed by the employer", FD_None) \
    FIELD(Amt, result, "22900", "Meals and lodging expenses deductible", FD_Calculated)

// TL2, claim for meals and lodging expenses of transport employees (type 92; several per return).
class TaxData_TL2_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_TL2_New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;
    // The statement's financial data: every figure with a line code. The
    // number of fields written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;

    // Computes the deduction; always true.
    bool Calculate01();
    double getResult() const { return result; }

    FT_DECLARE(TAXDATA_TL2_NEW_FIELDS)
};
