#include "TaxData_T185.h"
#include "CFormTestValues.h"

TaxData_T185::TaxData_T185() : CTaxData_Form(FROM_FORM, 181)
{
    FT_REGISTER(TAXDATA_T185_FIELDS);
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
