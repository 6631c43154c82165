/*
 * Computes the resource deduction: exploration expenses and depletion allowance in full, 30% of
 * development and 10% of oil and gas expenses, less assistance, with a floor of 0. Exploration of
 * 5,000 and development of 1,000 give 5,300.
 */
#include "CTaxData_T1229.h"
#include "CFormTestValues.h"

CTaxData_T1229::CTaxData_T1229() : CTaxData_Form(FROM_FORM, 107)
{
    FT_REGISTER(CTAXDATA_T1229_FIELDS);
}

void CTaxData_T1229::Calculate()
{
    Calculate01();
}

void CTaxData_T1229::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    explorationExpenses = 5000.0;
    developmentExpenses = 0.0;
    oilGasExpenses = 0.0;
    depletionAllowance = 0.0;
    explorationCredit1 = 750.0;
    explorationCredit2 = 0.0;
    creditAmount3 = 0.0;
    amount4 = 0.0;
    amount5 = 0.0;
    Calculate();
}

bool CTaxData_T1229::Calculate01()
{
    deduction = qMax(0.0, explorationExpenses + developmentExpenses * 0.3 + oilGasExpenses * 0.1
                              + depletionAllowance - amount5);
    return true;
}
