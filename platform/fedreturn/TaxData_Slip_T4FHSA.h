#pragma once
#include "CTaxData_Form.h"

// T4FHSA slip (type 26).
class TaxData_Slip_T4FHSA : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_T4FHSA();
};
