#include "TaxData_T2038New.h"
#include "CFormTestValues.h"

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(FROM_FORM, 20)
{
    beginSection("Credits");
    addField(t1229Credit1, "t1229Credit1", "", "Exploration credit from T1229");
    addField(t1229Credit2, "t1229Credit2", "", "Second credit from T1229");
    addField(currentCredits, "currentCredits", "", "Credits earned in 2024");
    addField(carryForward, "carryForward", "", "Unused credits of earlier years");
    addField(lineC, "lineC", "", "Total credits available", FD_Calculated);
    beginSection("Limit");
    addField(basicFederalTax, "basicFederalTax", "", "Basic federal tax", FD_Hidden);
    addField(federalSurtaxBase, "federalSurtaxBase", "", "Further federal tax", FD_Hidden);
    addField(otherCredits, "otherCredits", "", "Credits already claimed", FD_Hidden);
    addField(minimumTaxFigure, "minimumTaxFigure", "", "Minimum tax figure", FD_Hidden);
    addField(lineD, "lineD", "", "Credit limited to the tax", FD_Calculated);
    addField(credit, "credit", "41200", "Investment tax credit", FD_Calculated);
    addField(refundable, "refundable", "45400", "Refundable investment tax credit", FD_Calculated);
    addField(refundableElection, "refundableElection", "", "Refundable part is asked for");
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
