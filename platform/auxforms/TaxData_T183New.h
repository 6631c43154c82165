#pragma once
#include "CTaxData_Form.h"

// T183, information return for electronic filing (e-signed; events 1831/1832) (type 96).
class TaxData_T183New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T183New();
};
