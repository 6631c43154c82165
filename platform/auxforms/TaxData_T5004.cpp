#include "TaxData_T5004.h"
#include "CFormTestValues.h"

TaxData_T5004::TaxData_T5004() : CTaxData_Form(FROM_FORM, 55)
{
    beginSection("Tax shelter");
    addField(t1Text, "t1Text", "", "Taxpayer text of the T1");
    addField(fullName, "fullName", "", "Full name");
    addField(shelterId, "shelterId", "", "Tax shelter identification number");
    addField(shelterName, "shelterName", "", "Name of the tax shelter");
    addField(claimAmount, "claimAmount", "6765", "Loss or deduction claimed");
    addField(supportingAmount, "supportingAmount", "67650", "Supporting amount");
}

void TaxData_T5004::Calculate()
{
    Calculate01();
}

void TaxData_T5004::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    shelterId = "TS012345";
    claimAmount = 1500.0;
    supportingAmount = 1500.0;
    Calculate();
}

bool TaxData_T5004::Calculate01()
{
    return true;
}
