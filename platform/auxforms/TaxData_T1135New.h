#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "TemplateUtil.h"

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

    // Filer
    CIntField filerKind;
    CStringField firstName;
    CStringField initial;
    CStringField lastName;
    CStringField fullName;
    CStringField sin;
    CIntField selfEmployed;
    CStringField address1;
    CStringField address2;
    CStringField city;
    CStringField province;
    CStringField postalCode;
    CStringField country;
    CStringField currency;
    CIntField amended;
    CDateField startDate;
    CDateField endDate;
    CIntField overwriteFlag;
    // Certification
    CStringField certifierPosition;
    CStringField certifierPhone;
    CDateField certificationDate;
    CStringField preparerName;
    CStringField preparerAddress;
    CStringField preparerPostalCode;
    CStringField preparerPhone;
    // Specified foreign property (maximum cost in the year)
    CFloatField fundsAbroad;
    CFloatField sharesNonResident;
    CFloatField debtsOwed;
    CFloatField trustInterests;
    CFloatField realProperty;
    CFloatField otherProperty;
    CFloatField totalCost;
    CFloatField incomeFromProperty;
    // Filing status
    CStringField filingStatus;
    CStringField filingTime;
    CStringField confirmation;
};
