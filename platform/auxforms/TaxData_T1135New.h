#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"
#include "TemplateUtil.h"

#define TAXDATA_T1135NEW_FIELDS(FIELD, SECTION) \
    SECTION("Filer") \
    FIELD(Int, filerKind, "", "Kind of filer (0 individual)", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, initial, "", "Initial", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Int, selfEmployed, "", "Self-employed in the year", FD_None) \
    FIELD(Str, address1, "", "Address", FD_None) \
    FIELD(Str, address2, "", "Address, second line", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Str, province, "", "Province or territory", FD_None) \
    FIELD(Str, postalCode, "", "Postal code", FD_None) \
    FIELD(Str, country, "", "Country", FD_None) \
    FIELD(Str, currency, "", "Functional currency (blank for Canadian dollars)", FD_None) \
    FIELD(Int, amended, "", "Amended statement", FD_None) \
    FIELD(Date, startDate, "", "Tax year start", FD_None) \
    FIELD(Date, endDate, "", "Tax year end", FD_None) \
    FIELD(Int, overwriteFlag, "", "Overwrite data from the return", FD_None) \
    SECTION("Certification") \
    FIELD(Str, certifierPosition, "", "Position or title of the certifier", FD_None) \
    FIELD(Str, certifierPhone, "", "Telephone number of the certifier", FD_None) \
    FIELD(Date, certificationDate, "", "Date certified", FD_None) \
    FIELD(Str, preparerName, "", "Name of the preparer", FD_None) \
    FIELD(Str, preparerAddress, "", "Address of the preparer", FD_None) \
    FIELD(Str, preparerPostalCode, "", "Postal code of the preparer", FD_None) \
    FIELD(Str, preparerPhone, "", "Telephone number of the preparer", FD_None) \
    SECTION("Specified foreign property (maximum cost in the year)") \
    FIELD(Amt, fundsAbroad, "", "Funds held outside Canada", FD_None) \
    FIELD(Amt, sharesNonResident, "", "Shares of non-resident corporations", FD_None) \
    FIELD(Amt, debtsOwed, "", "Indebtedness owed by non-residents", FD_None) \
    FIELD(Amt, trustInterests, "", "Interests in non-resident trusts", FD_None) \
    FIELD(Amt, realProperty, "", "Real property outside Canada", FD_None) \
    FIELD(Amt, otherProperty, "", "Other property outside Canada", FD_None) \
    FIELD(Amt, totalCost, "", "Total cost of specified foreign property", FD_Calculated) \
    FIELD(Amt, incomeFromProperty, "", "Income from specified foreign property", FD_None) \
    SECTION("Filing status") \
    FIELD(Str, filingStatus, "", "Filing status", FD_None) \
    FIELD(Str, filingTime, "", "Filing time", FD_None) \
    FIELD(Str, confirmation, "", "Confirmation number", FD_None)

// T1135, foreign income verification statement (type 101). Kind of filer:
// 0 individual.
class TaxData_T1135New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1135New();

    void FillTestValues() override;

    bool isIndividual() const { return filerKind == 0; }
    void Calculate() override;
    // The statement's own checks before it is filed: the filer's name, S.I.N.
    // and address, and a cost of foreign property above the filing threshold.
    // Returns the number of findings appended.
    int Validate(int kind, std::list<CString> &out) override;
    // The form's parts of the statement: the part-2 and part-3 templates of
    // params ("t1135part2", "t1135part3") filled with this form's values, every
    // value escaped for XML, appended to out. params is left as it was.
    // 0 on success; -1 when a template is missing; else the filler's error, and
    // then nothing is appended.
    int getT1135XMLContent(CString &out, FilingParamMap &params);

    FT_DECLARE(TAXDATA_T1135NEW_FIELDS)
};
