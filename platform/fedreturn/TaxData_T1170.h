#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T1170, capital gains on gifts of certain capital property (type 113).
class TaxData_T1170 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1170();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    double getF67890() const { return eligibleGains; }
    double feedT691Line24() const { return t691Line24; }

    // Gifts
    CFloatField proceeds[6];
    CFloatField costBase[6];
    CFloatField outlays[6];
    CFloatField gain[6];
    CFloatField companion[6];
    // Totals
    CFloatField totalGains;
    CFloatField eligibleGains;
    CFloatField otherGains;
    CFloatField t691Line24;
};
