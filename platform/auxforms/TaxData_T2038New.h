#pragma once
#include "CTaxData_Form.h"

// T2038, investment tax credit (type 20).
class TaxData_T2038New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2038New();
};
