/*
 * Works out the gain on a home and the part of it that the principal residence exemption removes.
 */
#include "TaxData_T2091.h"
#include "CFormTestValues.h"

TaxData_T2091::TaxData_T2091(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
    FT_REGISTER(TAXDATA_T2091_FIELDS);
}

void TaxData_T2091::GetDisplayName(CString &out)
{
    out = propertyAddress.value().trimmed();
}

void TaxData_T2091::Calculate()
{
    Calculate01();
}

void TaxData_T2091::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    propertyType = 1;
    acquiredYear = 2010;
    totalFlag = 0;
    proceeds = 650000.0;
    adjustedCostBase = 400000.0;
    outlays = 25000.0;
    yearsDesignated = 10;
    yearsOwned = 15;
    Calculate();
}

bool TaxData_T2091::Calculate01()
{
    grossGain = proceeds - adjustedCostBase - outlays;
    // Exempt part: gain x (1 + years designated) / years owned, at most the gain.
    if (grossGain > 0 && yearsOwned > 0) {
        // The sum is done in double to keep the fraction, and negative designated years count as
        // 0. With 10 designated of 15 owned, the share is 11/15, so a gain of 225000 has 165000
        // exempt and 60000 left.
        const double share = (1.0 + qMax(0, int(yearsDesignated))) / double(yearsOwned);
        exemptGain = qMin(grossGain.value(), grossGain * qMin(1.0, share));
    } else {
        // A loss, or zero years owned, gets no exemption, which also avoids dividing by zero.
        exemptGain = 0.0;
    }
    gainFigure = grossGain - exemptGain;
    return true;
}
