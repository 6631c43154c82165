#include "CTaxData_RC71.h"
#include "CFormTestValues.h"

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(FROM_FORM, 53)
{
    beginSection("Client");
    addField(firstName, "firstName", "", "First name");
    addField(lastName, "lastName", "", "Last name");
    addField(fullName, "fullName", "", "Full name");
    addField(sin, "sin", "", "Social insurance number");
    addField(address, "address", "", "Address");
    addField(t1Text, "t1Text", "", "Taxpayer text of the T1");
    beginSection("Discounter");
    addField(discounterCode, "discounterCode", "", "Discounter code");
    addField(discounterRegNo, "discounterRegNo", "", "Discounter registration number");
    addField(preparerName, "preparerName", "", "Name of the discounter");
    addField(discounterAddress, "discounterAddress", "", "Discounter address");
    addField(discounterPhone, "discounterPhone", "", "Discounter telephone");
    beginSection("Refund");
    addField(refundAmount, "refundAmount", "48400", "Expected refund");
    addField(maxDiscount, "maxDiscount", "", "Maximum discount", FD_Calculated);
    addField(discount, "discount", "", "Discount charged");
    addField(discountAllowed, "discountAllowed", "", "Discount allowed", FD_Calculated);
    addField(paidToClient, "paidToClient", "", "Amount paid to the client", FD_Calculated);
    beginSection("Signature");
    addField(esignIndicator, "esignIndicator", "", "Signed electronically");
    addField(esignDateTime, "esignDateTime", "", "Date and time signed");
    addField(esignRequestId, "esignRequestId", "", "E-signature request identifier");
}

void CTaxData_RC71::Calculate()
{
    Calculate01();
}

void CTaxData_RC71::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    refundAmount = 1300.0;
    discount = 95.0;
    esignIndicator = 0;
    esignDateTime = "2025-03-01 10:00:00";
    Calculate();
}

bool CTaxData_RC71::Calculate01()
{
    // The law allows 15 per cent of the first 300 of the refund and 5 per cent of the rest.
    const double r = qMax(0.0, refundAmount.value());
    maxDiscount = qMin(r, 300.0) * 0.15 + qMax(0.0, r - 300.0) * 0.05;
    discountAllowed = qBound(0.0, discount.value(), maxDiscount.value());
    paidToClient = r - discountAllowed;
    return true;
}
