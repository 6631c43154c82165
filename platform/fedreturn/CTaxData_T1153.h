#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CStringField.h"

// Preparer and discounter identification (type 97).
class CTaxData_T1153 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1153();

    void FillTestValues() override;

    // Taxpayer
    CStringField fullName;
    CStringField sin;
    CDateField dateOfBirth;
    CStringField address;
    CStringField city;
    CStringField province;
    CStringField postalCode;
    // Preparer
    CStringField name;
    CStringField discounterCode;
    CStringField preparerAddress;
    CStringField number;
    CStringField preparerCity;
    CStringField preparerProvince;
    CStringField preparerPostalCode;
};
