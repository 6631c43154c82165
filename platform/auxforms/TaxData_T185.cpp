#include "TaxData_T185.h"
#include "CFormTestValues.h"

TaxData_T185::TaxData_T185() : CTaxData_Form(FROM_FORM, 181)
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
    addField(ownIndicator, "ownIndicator", "", "Account is in the taxpayer's name");
    beginSection("Debit");
    addField(branchNumber, "branchNumber", "", "Branch number");
    addField(institutionNumber, "institutionNumber", "", "Institution number");
    addField(accountNumber, "accountNumber", "", "Account number");
    addField(balanceOwing, "balanceOwing", "48500", "Balance owing");
    addField(debitAmount, "debitAmount", "", "Amount to debit");
    addField(debitAllowed, "debitAllowed", "", "Amount that will be debited", FD_Calculated);
    addField(debitDate, "debitDate", "", "Date of the debit");
    beginSection("Transmitter");
    addField(preparerName, "preparerName", "", "Name of the electronic filer");
    addField(efileNumber, "efileNumber", "", "EFILE number");
    addField(softwareCode, "softwareCode", "", "Software code");
    beginSection("Filing status");
    addField(confirmation, "confirmation", "", "Confirmation number");
    addField(sentDate, "sentDate", "", "Date sent");
    addField(sentTime, "sentTime", "", "Time sent");
    addField(note, "note", "", "Note");
}

void TaxData_T185::Calculate()
{
    Calculate01();
}

void TaxData_T185::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    ownIndicator = 1;
    balanceOwing = 850.0;
    debitAmount = 850.0;
    branchNumber = "00011";
    institutionNumber = "004";
    accountNumber = "1234567";
    softwareCode = "0951P";
    sentTime = "11:00:00";
    Calculate();
}

bool TaxData_T185::Calculate01()
{
    // A debit of more than the balance owing is never sent.
    debitAllowed = qBound(0.0, debitAmount.value(), qMax(0.0, balanceOwing.value()));
    return true;
}
