#pragma once
#include "CTaxData_Form.h"

// Manitoba shelter assistance slip (type 21).
class TaxData_Slip_MBShelterAssist : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Slip_MBShelterAssist();
};
