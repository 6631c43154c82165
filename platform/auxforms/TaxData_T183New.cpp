#include "TaxData_T183New.h"
#include "CFormTestValues.h"

TaxData_T183New::TaxData_T183New() : CTaxData_Form(FROM_FORM, 96)
{
    beginSection("Taxpayer");
    addField(firstName, "firstName", "", "First name");
    addField(lastName, "lastName", "", "Last name");
    addField(sin, "sin", "", "Social insurance number");
    addField(address, "address", "", "Address");
    addField(city, "city", "", "City");
    addField(province, "province", "", "Province or territory");
    addField(postalCode, "postalCode", "", "Postal code");
    addField(phone, "phone", "", "Telephone number");
    beginSection("Return");
    addField(t1Flag, "t1Flag", "", "Filed for a deceased person or with a representative");
    addField(t1Text, "t1Text", "", "Taxpayer text of the T1");
    addField(totalIncome, "totalIncome", "15000", "Total income");
    addField(taxableIncome, "taxableIncome", "26000", "Taxable income");
    addField(totalCredits, "totalCredits", "35000", "Total federal non-refundable tax credits");
    addField(refund, "refund", "48400", "Refund");
    addField(balanceOwing, "balanceOwing", "48500", "Balance owing");
    addField(directDeposit, "directDeposit", "", "Direct deposit requested");
    beginSection("Transmitter");
    addField(preparerName, "preparerName", "", "Name of the electronic filer");
    addField(preparerNumber, "preparerNumber", "", "Preparer number");
    addField(efileNumber, "efileNumber", "", "EFILE number");
    addField(softwareCode, "softwareCode", "", "Software code");
    addField(preAssessment, "preAssessment", "", "Contact before assessment", FD_Choice(FC_Check));
    addField(postAssessment, "postAssessment", "", "Contact after assessment", FD_Choice(FC_Check));
    addField(preparerAuthIndicator, "preparerAuthIndicator", "", "Taxpayer authorizes the preparer to access the notice of assessment");
    addField(preparerAuthExpiry, "preparerAuthExpiry", "", "Authorization expiry date");
    addField(noaIndicator, "noaIndicator", "", "Notice of assessment retrieval by the preparer");
    beginSection("Signature");
    addField(esignIndicator, "esignIndicator", "", "Signed electronically");
    addField(signDate, "signDate", "", "Date signed");
    addField(signTime, "signTime", "", "Time signed");
    addField(esignRequestId, "esignRequestId", "", "E-signature request identifier");
    addField(dcn, "dcn", "", "Document control number");
}

void TaxData_T183New::Calculate()
{
    Calculate01();
}

void TaxData_T183New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    t1Flag = 0;
    directDeposit = 1;
    preAssessment = 0;
    postAssessment = 0;
    preparerAuthIndicator = 0;
    noaIndicator = 0;
    esignIndicator = 0;
    signTime = "10:30:00";
    softwareCode = "0951F";
    efileNumber = "A1234";
    dcn = "T183-0001";
    Calculate();
}

bool TaxData_T183New::Calculate01()
{
    // The figures are carried from the return; the form computes nothing of its own.
    return true;
}
