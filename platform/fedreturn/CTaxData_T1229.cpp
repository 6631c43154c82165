#include "CTaxData_T1229.h"
#include "CFormTestValues.h"

CTaxData_T1229::CTaxData_T1229() : CTaxData_Form(FROM_FORM, 107)
{
    beginSection("Resource expenses");
    addField(explorationExpenses, "explorationExpenses", "", "Canadian exploration expenses");
    addField(developmentExpenses, "developmentExpenses", "", "Canadian development expenses");
    addField(oilGasExpenses, "oilGasExpenses", "", "Canadian oil and gas property expenses");
    addField(depletionAllowance, "depletionAllowance", "", "Depletion allowance");
    addField(explorationCredit1, "explorationCredit1", "", "Exploration tax credit (Canadian)");
    addField(explorationCredit2, "explorationCredit2", "", "Exploration tax credit (provincial)");
    addField(creditAmount3, "creditAmount3", "", "Third credit amount");
    addField(amount4, "amount4", "", "Renounced expenses");
    addField(amount5, "amount5", "", "Assistance received");
    addField(deduction, "deduction", "22400", "Exploration and development expenses", FD_Calculated);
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
