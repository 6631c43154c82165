#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T2038(IND), investment tax credit (type 20).
class TaxData_T2038New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2038New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateToLineC();
    void CalculateToLineD(double basicTax, double furtherTax, double otherCreditsUsed);
    void CalculateToEnd(bool refundable);

    // Credits
    CFloatField t1229Credit1;
    CFloatField t1229Credit2;
    CFloatField currentCredits;
    CFloatField carryForward;
    CFloatField lineC;
    // Limit
    CFloatField basicFederalTax;
    CFloatField federalSurtaxBase;
    CFloatField otherCredits;
    CFloatField minimumTaxFigure;
    CFloatField lineD;
    CFloatField credit;
    CFloatField refundable;
    CIntField refundableElection;
};
