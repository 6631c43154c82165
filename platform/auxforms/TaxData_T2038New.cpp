#include "TaxData_T2038New.h"
#include "CFormTestValues.h"

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(FROM_FORM, 20)
{
    FT_REGISTER(TAXDATA_T2038NEW_FIELDS);
}

void TaxData_T2038New::Calculate()
{
    CalculateToLineC(); CalculateToLineD(basicFederalTax, federalSurtaxBase, otherCredits); CalculateToEnd(refundableElection != 0);
}

void TaxData_T2038New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    t1229Credit1 = 0.0;
    t1229Credit2 = 0.0;
    currentCredits = 800.0;
    carryForward = 200.0;
    refundableElection = 0;
    basicFederalTax = 9000.0;
    federalSurtaxBase = 0.0;
    otherCredits = 0.0;
    minimumTaxFigure = 0.0;
    Calculate();
}

void TaxData_T2038New::CalculateToLineC()
{
    lineC = qMax(0.0, t1229Credit1 + t1229Credit2 + currentCredits + carryForward);
}

void TaxData_T2038New::CalculateToLineD(double basicTax, double furtherTax, double otherCreditsUsed)
{
    basicFederalTax = basicTax;
    federalSurtaxBase = furtherTax;
    otherCredits = otherCreditsUsed;
    const double room = qMax(0.0, basicTax + furtherTax - otherCreditsUsed - minimumTaxFigure);
    lineD = qMin(lineC.value(), room);
}

void TaxData_T2038New::CalculateToEnd(bool wantRefund)
{
    credit = lineD.value();
    // 40 per cent of the unused current-year credit may be refunded.
    refundable = wantRefund ? qMax(0.0, qMin(currentCredits.value(), lineC - lineD)) * 0.4 : 0.0;
}
