#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// RC71, statement of discounted income tax refund (type 53).
class CTaxData_RC71 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_RC71();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    // Client
    CStringField firstName;
    CStringField lastName;
    CStringField fullName;
    CStringField sin;
    CStringField address;
    CStringField t1Text;
    // Discounter
    CStringField discounterCode;
    CStringField discounterRegNo;
    CStringField preparerName;
    CStringField discounterAddress;
    CStringField discounterPhone;
    // Refund
    CFloatField refundAmount;
    CFloatField maxDiscount;
    CFloatField discount;
    CFloatField discountAllowed;
    CFloatField paidToClient;
    // Signature
    CIntField esignIndicator;
    CStringField esignDateTime;
    CStringField esignRequestId;
};
