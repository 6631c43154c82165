#include "CTaxData_GST370.h"
#include "CFormTestValues.h"

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(FROM_FORM, 28)
{
    beginSection("Identification");
    addField(lastName, "lastName", "", "Last name");
    addField(firstName, "firstName", "", "First name");
    addField(sin, "sin", "", "Social insurance number");
    addField(taxYear, "taxYear", "", "Tax year");
    addField(employerName, "employerName", "", "Employer or partnership");
    beginSection("Expenses");
    addField(expensesGst, "expensesGst", "", "Expenses on which 5% GST was paid");
    addField(expensesHst13, "expensesHst13", "", "Expenses on which 13% HST was paid");
    addField(expensesHst15, "expensesHst15", "", "Expenses on which 15% HST was paid");
    addField(ccaEligible, "ccaEligible", "", "Capital cost allowance eligible for the rebate");
    addField(rebate, "rebate", "45700", "Employee and partner GST/HST rebate", FD_Calculated);
}

void CTaxData_GST370::Calculate()
{
    Calculate01();
}

void CTaxData_GST370::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    expensesGst = 1050.0;
    expensesHst13 = 0.0;
    expensesHst15 = 0.0;
    ccaEligible = 0.0;
    Calculate();
}

bool CTaxData_GST370::Calculate01()
{
    rebate = expensesGst * 5.0 / 105.0 + expensesHst13 * 13.0 / 113.0 + expensesHst15 * 15.0 / 115.0
             + ccaEligible * 5.0 / 105.0;
    return true;
}
