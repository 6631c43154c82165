#pragma once
#include "CTaxData_Form.h"

// T691, alternative minimum tax (type 31).
class TaxData_T691New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T691New();
};
