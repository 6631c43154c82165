/*
 * Computes the additional tax on accumulated income payments and divides it between the federal
 * and Quebec amounts by jurisdiction.
 */
#include "TaxData_T1172New.h"
#include "CFormTestValues.h"

TaxData_T1172New::TaxData_T1172New() : CTaxData_Form(FROM_FORM, 17)
{
    FT_REGISTER(TAXDATA_T1172NEW_FIELDS);
}

void TaxData_T1172New::Calculate()
{
    Calculate01();
}

void TaxData_T1172New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    aipAmount = 6000.0;
    rrspTransferred = 1000.0;
    aipBothSpouses = 0;
    exemptElection = 0;
    Calculate();
}

bool TaxData_T1172New::Calculate01()
{
    // An election exempts the whole payment. A transfer larger than the payment gives 0, not a
    // negative amount.
    taxableAip = exemptElection ? 0.0 : qMax(0.0, aipAmount - rrspTransferred);
    // 20 per cent outside Quebec; a Quebec resident pays 12 per cent federally and the rest to Quebec.
    if (jurisdiction == PROV_QC) {
        federalTax = taxableAip * 0.12;
        provincialTax = taxableAip * 0.08;
    } else {
        federalTax = taxableAip * 0.20;
        // Written explicitly so that no Quebec tax remains after a change of jurisdiction.
        provincialTax = 0.0;
    }
    return true;
}
