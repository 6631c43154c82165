#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T2091, designation of a property as a principal residence: type 147 and
// the second form, type 160. Several per return.
class TaxData_T2091 : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_T2091(qint16 type = 147);

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the gain after the principal-residence exemption; always true.
    bool Calculate01();
    double getGain() const { return gainFigure; }

    // Identification
    CStringField fullName;
    CStringField sin;
    CStringField propertyAddress;
    CIntField propertyType;
    CIntField acquiredYear;
    CIntField totalFlag;
    // Calculation
    CFloatField proceeds;
    CFloatField adjustedCostBase;
    CFloatField outlays;
    CFloatField grossGain;
    CIntField yearsDesignated;
    CIntField yearsOwned;
    CFloatField exemptGain;
    CFloatField gainFigure;
};
