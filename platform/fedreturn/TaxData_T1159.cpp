#include "TaxData_T1159.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_T1159::TaxData_T1159() : CTaxData_Form(FROM_FORM, 161)
{
    FT_REGISTER(TAXDATA_T1159_FIELDS);
}

bool TaxData_T1159::Calculate01(bool)
{
    taxableIncome = P::cents(std::max(0.0, netRental.value()));
    federalTax = P::federalTaxOnIncome(taxableIncome);
    surtax = P::cents(federalTax * P::kNonResidentSurtaxRate);
    totalTax = P::cents(federalTax + surtax);
    balance = P::cents(totalTax - nr4TaxWithheld - instalmentsPaid);
    refund = balance < 0 ? -balance.value() : 0.0;
    balanceOwing = balance > 0 ? balance.value() : 0.0;
    return true;
}

bool TaxData_T1159::getFedStringClaimed(int field, CString &out) const
{
    switch (field) {
    case 1: out = sin.value(); return true;
    case 11: out = firstName.value(); return true;
    case 12: out = lastName.value(); return true;
    case 15:
    case 16: out = email.value(); return true;
    case 17: out = QString(firstName.value()) + QLatin1Char(' ') + QString(lastName.value()); return true;
    case 19: out = telephone.value(); return true;
    default: return false;
    }
}

bool TaxData_T1159::getFedAmountClaimed(int field, double &out) const
{
    switch (field) {
    case 150:
    case 236: out = netRental; return true;
    case 260: out = taxableIncome; return true;
    case 483: out = balance; return true;
    case 484: out = refund; return true;
    case 485: out = balanceOwing; return true;
    default: return false;
    }
}

void TaxData_T1159::GetDisplayName(CString &out)
{
    out = QStringLiteral("T1159");
}

void TaxData_T1159::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    sin = "046454286";
    identificationNumber = "NR0123456";
    firstName = "Hans";
    lastName = "Meyer";
    dateOfBirth = QDate(1965, 3, 2);
    email = "hans@example.com";
    ownEntry = 1;
    grossRental = 24000.0;
    netRental = 9000.0;
    nr4TaxWithheld = 6000.0;
    instalmentsPaid = 0.0;
}

void TaxData_T1159::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
